// The label: caption on screen before the write returns, the white halo,
// CR LF line breaks, line spacing, and the mouse passing through or not.
#include <QBuffer>
#include <QFile>
#include <QFont>
#include <QMouseEvent>
#include <QPainter>
#include <QRandomGenerator>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <cstring>

#include "control_loader.h"
#include "fonts.h"
#include "glow.h"
#include "glow_label.h"

#include <stb_image_resize.h>

namespace {

// The colour has far more blue than red, so isTextPixel's blue-minus-red test picks out the
// glyphs, while the white halo and the black host background, whose channels are equal, never
// pass.
const QColor kTextColor(0, 96, 192);

// A pixel of the label's own blue text, not of the white halo around it.
bool isTextPixel(QRgb pixel)
{
    const QColor c = QColor::fromRgba(pixel);
    // Alpha above 100 drops the faint antialiased rims of glyphs; for kTextColor blue minus red is
    // 192, but for white or black it is 0, so halo and background never count.
    return c.alpha() > 100 && c.blue() - c.red() > 80;
}

int textPixelsInRow(const QImage &image, int y)
{
    int n = 0;
    for (int x = 0; x < image.width(); ++x)
        n += isTextPixel(image.pixel(x, y));
    return n;
}

int textPixels(const QImage &image)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        n += textPixelsInRow(image, y);
    return n;
}

// Runs of rows that hold text pixels: one per line of text.
int textBands(const QImage &image)
{
    // A band is counted on each rising edge, a row with text after one without: rows with text
    // pattern 0,1,1,0,1 give 2 bands. Two lines touching with no empty row between merge into one
    // band.
    int bands = 0;
    bool inBand = false;
    for (int y = 0; y < image.height(); ++y) {
        const bool hasText = textPixelsInRow(image, y) > 0;
        bands += hasText && !inBand;
        inBand = hasText;
    }
    return bands;
}

QImage grabbed(QWidget &widget)
{
    // grab() paints the widget anew into a pixmap, so it works on unshown labels; converting to
    // ARGB32 gives pixel() non-premultiplied values in one layout for every test.
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// What the offscreen screen shows of a window: its backing store, which
// holds only what has been painted and flushed.
QImage onScreen(QWidget &window)
{
    // Unlike grab(), nothing is repainted here, so a caption only shows if the label painted and
    // flushed it itself.
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_ARGB32);
}

// A window-like parent that reports the presses reaching it.
class Host : public QWidget {
    Q_OBJECT
public:
    Host()
    {
        // The opaque black background makes a cleared label leave pure black, which
        // captionIsOnScreenBeforeWriteReturns checks.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::black);
        setPalette(p);
        // Wide and tall enough for the label that styleAsVerse puts at (24, 20) with size 592 x
        // 66.
        resize(640, 120);
    }
Q_SIGNALS:
    void pressed();

protected:
    // Emits for any press Qt delivers here, either passed on by the label or landing outside it.
    void mousePressEvent(QMouseEvent *) override { Q_EMIT pressed(); }
};

// Every test that draws text uses these settings, so the 18 px size and 66 px height are what the
// line-spacing and band checks are measured against.
void styleAsVerse(GlowLabel &label)
{
    QFont font(QStringLiteral("黑体"));
    font.setBold(true);
    label.setFont(font);
    label.setFontPixelSize(18);
    label.setTextColor(kTextColor);
    label.setGlow(true);
    label.setGeometry(24, 20, 592, 66);
}

// Two CR LF pairs give three lines; the first is the longest.
const QString kThreeLines = QStringLiteral("天罡掌决一二三四五六七八九\r\n十百千万衡枢启卜\r\n东南西北子丑寅卯辰巳");

using Setting = void (*)(GlowLabel &);

// Bands of columns [from, to).
using Columns = QList<QPair<int, int>>;

// White ink at the glow's alpha in the given columns of a transparent
// layer: blots of random size and strength, some cut by the layer's edges.
QImage inkedLayer(const QSize &size, const Columns &columns)
{
    // Premultiplied RGBA keeps alpha in byte 3 of each pixel, which wholeLayerHalo reads, and
    // makes white ink four equal bytes.
    QImage layer(size, QImage::Format_RGBA8888_Premultiplied);
    layer.fill(Qt::transparent);
    // Seeding from the size gives each data row its own ink that is the same on every run.
    QRandomGenerator random(size.width() * 31 + size.height());
    QPainter painter(&layer);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const auto &[from, to] : columns) {
        // The clip keeps ink inside [from, to); centres may lie 4 px beyond the band or the layer,
        // so some blots are cut off.
        painter.setClipRect(QRect(from, 0, to - from, size.height()));
        for (int i = 0; i < 12; ++i) {
            // Twelve blots per band, each with alpha from 40 to 235, as bounded's upper limit is
            // exclusive.
            painter.setBrush(QColor(255, 255, 255, random.bounded(40, 236)));
            const QPointF centre(random.bounded(from - 4, to + 4) + random.generateDouble(),
                                 random.bounded(-4, size.height() + 4) + random.generateDouble());
            painter.drawEllipse(centre, 2 + 10 * random.generateDouble(), 2 + 10 * random.generateDouble());
        }
    }
    return layer;
}

// The halo as the whole layer gives it: its alpha shrunk and blown up again.
QImage wholeLayerHalo(const QImage &layer)
{
    QImage alpha(layer.size(), QImage::Format_Alpha8);
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            alpha.scanLine(y)[x] = layer.constScanLine(y)[4 * x + 3];
    // One-channel stb resize with zero edges, Catmull-Rom and linear colour space, used both to
    // shrink and to enlarge.
    const auto resize = [](const QImage &from, QImage &to) {
        stbir_resize_uint8_generic(from.constBits(), from.width(), from.height(), int(from.bytesPerLine()), to.bits(),
                                   to.width(), to.height(), int(to.bytesPerLine()), 1, STBIR_ALPHA_CHANNEL_NONE, 0,
                                   STBIR_EDGE_ZERO, STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr);
    };
    // If glow::kShrink exceeds a side, integer division gives 0 and qMax lifts it to 1, so tiny
    // layers still shrink to a valid image.
    QImage small(qMax(1, layer.width() / glow::kShrink), qMax(1, layer.height() / glow::kShrink),
                 QImage::Format_Alpha8);
    resize(alpha, small);
    // Shrinking and enlarging back to the layer's size blurs the alpha into the halo.
    resize(small, alpha);
    QImage halo(layer.size(), QImage::Format_RGBA8888_Premultiplied);
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x)
            std::memset(halo.scanLine(y) + 4 * x, alpha.constScanLine(y)[x], 4);
    return halo;
}

} // namespace

// Lets the function pointer type travel through a QTest data column and QFETCH.
Q_DECLARE_METATYPE(Setting)

class TestGlowLabel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void captionIsOnScreenBeforeWriteReturns();
    void emptyCaptionShowsNothing();
    void glowIsAWhiteHaloOutsideTheGlyphs();
    void haloIsTheWholeLayersHalo_data();
    void haloIsTheWholeLayersHalo();
    void haloIsTheLibrarysAtEverySmallSize();
    void crLfBreaksTheLine();
    void sameCaptionAgainShowsSettingsChangedMeanwhile_data();
    void sameCaptionAgainShowsSettingsChangedMeanwhile();
    void lineSpacing_data();
    void lineSpacing();
    void verseLabelOfTheDescriptionShowsThreeWholeLines();
    void mouseThrough_data();
    void mouseThrough();
    void textIsOnTheLabelForScreenReaders();
};

void TestGlowLabel::initTestCase()
{
    // initTestCase runs once before any test, so this is in place before the first label is
    // styled.
    mapFontFamilies();
}

void TestGlowLabel::captionIsOnScreenBeforeWriteReturns()
{
    Host host;
    GlowLabel label(&host);
    styleAsVerse(label);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));
    // Waits until the shown, still empty label has left no text on screen, so the check below
    // cannot pass on a stale paint.
    QTRY_COMPARE(textPixels(onScreen(host)), 0);

    // No event is processed between the write and the look at the screen.
    label.setCaption(QStringLiteral("衡枢启卜"));
    // More than 50 text pixels right after the write shows the label painted and flushed
    // synchronously.
    QVERIFY(textPixels(onScreen(host)) > 50);

    label.setCaption(QString());
    const QImage cleared = onScreen(host);
    QCOMPARE(textPixels(cleared), 0);
    // The point (320, 53) is the middle of the label, 20 + 66 / 2; pure black there shows the halo
    // was wiped too, not only the glyphs.
    QCOMPARE(cleared.pixel(host.width() / 2, 20 + 33), qRgb(0, 0, 0));
}

void TestGlowLabel::emptyCaptionShowsNothing()
{
    GlowLabel label;
    styleAsVerse(label);
    label.setCaption(QStringLiteral("衡枢启卜"));
    label.setCaption(QString());
    // The label is never shown; any alpha left after clearing would be leftover caption or halo.
    const QImage image = grabbed(label);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(qAlpha(image.pixel(x, y)), 0);
}

void TestGlowLabel::glowIsAWhiteHaloOutsideTheGlyphs()
{
    GlowLabel label;
    styleAsVerse(label);
    label.setCaption(QStringLiteral("衡枢启卜"));
    // The same label drawn without and with glow, so any pixel that gains alpha is halo.
    label.setGlow(false);
    const QImage plain = grabbed(label);
    label.setGlow(true);
    const QImage glowing = grabbed(label);

    int halo = 0;
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            // Glyph pixels and halo pixels fainter than alpha 16 are skipped; only clear halo
            // pixels are tested for whiteness.
            if (qAlpha(plain.pixel(x, y)) != 0 || qAlpha(glowing.pixel(x, y)) < 16)
                continue;
            const QColor c = QColor::fromRgba(glowing.pixel(x, y));
            QVERIFY2(c.red() > 200 && c.green() > 200 && c.blue() > 200,
                     qPrintable(QStringLiteral("halo pixel %1,%2 is %3").arg(x).arg(y).arg(c.name(QColor::HexArgb))));
            ++halo;
        }
    }
    // Requires a halo of real size, so an empty glow cannot pass the colour check above.
    QVERIFY2(halo > 200, qPrintable(QStringLiteral("only %1 halo pixels").arg(halo)));
    // The glyphs themselves keep their own colour on top of the halo.
    QVERIFY(textPixels(glowing) > 50);
}

void TestGlowLabel::haloIsTheWholeLayersHalo_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<Columns>("ink");
    // The header and verse labels, a palace label and the question label.
    QTest::newRow("wide, ink in the middle") << QSize(592, 57) << Columns{{230, 362}};
    // Ink edges 129 and 447 are not multiples of four.
    QTest::newRow("wide, ink off a multiple of four") << QSize(592, 66) << Columns{{129, 447}};
    QTest::newRow("wide, ink at the left edge") << QSize(592, 57) << Columns{{0, 70}};
    QTest::newRow("wide, ink at the right edge") << QSize(592, 66) << Columns{{531, 592}};
    // Two small bands near opposite edges in one layer.
    QTest::newRow("wide, ink close to both edges") << QSize(592, 57) << Columns{{9, 25}, {570, 583}};
    QTest::newRow("wide, ink across the label") << QSize(592, 66) << Columns{{0, 592}};
    QTest::newRow("wide and three rows high") << QSize(592, 3) << Columns{{200, 260}};
    // With no ink the halo must be all zero bytes.
    QTest::newRow("wide, no ink") << QSize(592, 57) << Columns{};
    QTest::newRow("palace") << QSize(45, 45) << Columns{{3, 42}};
    QTest::newRow("question") << QSize(80, 43) << Columns{{30, 50}};
}

// The halo is filtered only where ink reaches, when it can be: to the last
// bit as if the whole layer were filtered.
void TestGlowLabel::haloIsTheWholeLayersHalo()
{
    QFETCH(QSize, size);
    QFETCH(Columns, ink);
    const QImage layer = inkedLayer(size, ink);
    const QImage halo = glow::halo(layer);
    const QImage expected = wholeLayerHalo(layer);
    QCOMPARE(halo.size(), size);
    QCOMPARE(halo.format(), expected.format());
    for (int y = 0; y < size.height(); ++y)
        QVERIFY2(std::memcmp(halo.constScanLine(y), expected.constScanLine(y), 4 * size_t(size.width())) == 0,
                 qPrintable(QStringLiteral("row %1 differs").arg(y)));
}

// The filter is the image library's own, redone for one channel: any
// layer, of any size up to a few dozen pixels each way, with ink of every
// strength anywhere, comes out as the library makes it.
void TestGlowLabel::haloIsTheLibrarysAtEverySmallSize()
{
    // A fixed seed makes any failing size reproducible.
    QRandomGenerator random(7);
    // 21 heights × 50 widths give 1050 layers.
    for (int height = 1; height <= 21; ++height) {
        for (int width = 1; width <= 50; ++width) {
            QImage layer(width, height, QImage::Format_RGBA8888_Premultiplied);
            layer.fill(Qt::transparent);
            for (int y = 0; y < height; ++y) {
                uchar *line = layer.scanLine(y);
                for (int x = 0; x < width; ++x) {
                    const int roll = int(random.bounded(4));
                    // One roll in four gives transparent, one opaque, and two any alpha from 0 to
                    // 255, so the extremes come up often.
                    const uchar a = roll == 0 ? 0 : roll == 1 ? 255 : uchar(random.bounded(256));
                    std::memset(line + 4 * x, a, 4);
                }
            }
            const QImage halo = glow::halo(layer);
            const QImage expected = wholeLayerHalo(layer);
            for (int y = 0; y < height; ++y)
                QVERIFY2(std::memcmp(halo.constScanLine(y), expected.constScanLine(y), 4 * size_t(width)) == 0,
                         qPrintable(QStringLiteral("%1 x %2: row %3 differs").arg(width).arg(height).arg(y)));
        }
    }
}

void TestGlowLabel::crLfBreaksTheLine()
{
    GlowLabel label;
    styleAsVerse(label);
    label.setCaption(QStringLiteral("衡枢\r\n启卜"));
    const QImage image = grabbed(label);
    // CR LF must give exactly two lines, not one line with a visible control character.
    QCOMPARE(textBands(image), 2);
    // The two short lines stand one above the other, not side by side.
    int left = image.width(), right = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isTextPixel(image.pixel(x, y))) {
                left = qMin(left, x);
                right = qMax(right, x);
            }
    // Two glyphs of 18 px plus 4 px of slack: lines side by side would be roughly four glyphs,
    // about 72 px, wide.
    QVERIFY(right - left < 2 * 18 + 4);
}

// A label keeps its look while it shows nothing; a setting changed
// meanwhile must still show when the same caption comes back.
void TestGlowLabel::sameCaptionAgainShowsSettingsChangedMeanwhile_data()
{
    QTest::addColumn<Setting>("change");
    QTest::newRow("text colour") << Setting([](GlowLabel &l) { l.setTextColor(Qt::red); });
    QTest::newRow("glow off") << Setting([](GlowLabel &l) { l.setGlow(false); });
    QTest::newRow("font size") << Setting([](GlowLabel &l) { l.setFontPixelSize(26); });
    QTest::newRow("line spacing") << Setting([](GlowLabel &l) { l.setLineSpacing(30); });
    QTest::newRow("alignment") << Setting([](GlowLabel &l) { l.setAlignment(Qt::AlignLeft | Qt::AlignTop); });
    QTest::newRow("size") << Setting([](GlowLabel &l) { l.resize(300, 90); });
}

void TestGlowLabel::sameCaptionAgainShowsSettingsChangedMeanwhile()
{
    QFETCH(Setting, change);
    const QString caption = QStringLiteral("衡枢\r\n启卜");
    Host host;
    host.resize(640, 240);
    GlowLabel flipped(&host);
    GlowLabel fresh(&host);
    styleAsVerse(flipped);
    styleAsVerse(fresh);
    // fresh sits below flipped (y 20 to 86) in the 240-pixel-high host, so both can be read from
    // one screen grab.
    fresh.move(24, 130);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    flipped.setCaption(caption);
    const QImage before = onScreen(host).copy(flipped.geometry());
    flipped.setCaption(QString());
    change(flipped);
    change(fresh);
    // flipped got the change while empty and fresh before its first caption; both must end up
    // looking the same.
    flipped.setCaption(caption);
    fresh.setCaption(caption);
    const QImage expected = onScreen(host).copy(fresh.geometry());
    // The setting must change the look, or the final comparison could not tell a stale image from
    // a fresh one.
    QVERIFY(expected != before);
    QCOMPARE(onScreen(host).copy(flipped.geometry()), expected);
}

void TestGlowLabel::lineSpacing_data()
{
    QTest::addColumn<int>("spacing");
    QTest::addColumn<bool>("fits");
    QTest::newRow("font's own spacing cuts the first and last line") << 0 << false;
    QTest::newRow("21 px between baselines fits three lines") << 21 << true;
}

void TestGlowLabel::lineSpacing()
{
    QFETCH(int, spacing);
    QFETCH(bool, fits);
    GlowLabel label;
    styleAsVerse(label);
    label.setLineSpacing(spacing);
    label.setCaption(kThreeLines);
    const QImage image = grabbed(label);
    // Text in the top or bottom row means a line is cut by the label's edges.
    const bool edgesFree = textPixelsInRow(image, 0) == 0 && textPixelsInRow(image, image.height() - 1) == 0;
    QCOMPARE(edgesFree, fits);
    // Bands are counted only where all lines fit, since a cut line may not form its own band.
    if (fits)
        QCOMPARE(textBands(image), 3);
}

void TestGlowLabel::verseLabelOfTheDescriptionShowsThreeWholeLines()
{
    QFile file(QStringLiteral(":/board/window.ui"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    ControlLoader loader;
    // The unique_ptr owns the loaded window and deletes it with its children when the test ends.
    std::unique_ptr<QWidget> window(loader.load(&file));
    QVERIFY2(window, qPrintable(loader.errorString()));
    auto *verse = window->findChild<GlowLabel *>(QStringLiteral("标签EX14"));
    QVERIFY(verse);
    QCOMPARE(verse->size(), QSize(592, 66));
    QCOMPARE(verse->fontPixelSize(), 18);
    // Any spacing from 1 to 22 px is accepted, the range expected to fit three 18 px lines in 66
    // px.
    QVERIFY(verse->lineSpacing() > 0 && verse->lineSpacing() <= 22);

    verse->setCaption(kThreeLines);
    const QImage image = grabbed(*verse);
    QCOMPARE(textPixelsInRow(image, 0), 0);
    QCOMPARE(textPixelsInRow(image, image.height() - 1), 0);
    QCOMPARE(textBands(image), 3);
}

void TestGlowLabel::mouseThrough_data()
{
    QTest::addColumn<bool>("through");
    QTest::addColumn<int>("pressesBeneath");
    QTest::newRow("on: the press reaches the parent") << true << 1;
    QTest::newRow("off: the label keeps it") << false << 0;
}

void TestGlowLabel::mouseThrough()
{
    QFETCH(bool, through);
    QFETCH(int, pressesBeneath);
    Host host;
    GlowLabel label(&host);
    styleAsVerse(label);
    label.setCaption(QStringLiteral("阴历"));
    label.setMouseThrough(through);
    host.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host));

    // The spy is attached after showing, so only the press below is counted.
    QSignalSpy beneath(&host, &Host::pressed);
    // Through the window, so that Qt picks the receiver as it does for a user.
    QTest::mousePress(host.windowHandle(), Qt::LeftButton, {}, label.geometry().center());
    QTest::mouseRelease(host.windowHandle(), Qt::LeftButton, {}, label.geometry().center());
    QCOMPARE(beneath.count(), pressesBeneath);
}

void TestGlowLabel::textIsOnTheLabelForScreenReaders()
{
    GlowLabel label;
    label.setCaption(QStringLiteral("阴历"));
    // The caption must also be the label's text, as the test name says screen readers read it.
    QCOMPARE(label.text(), QStringLiteral("阴历"));
    QCOMPARE(label.caption(), QStringLiteral("阴历"));
}

QTEST_MAIN(TestGlowLabel)
#include "tst_glow_label.moc"
