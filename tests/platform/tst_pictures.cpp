// The built-in pictures as the controls receive them: embedded uncompressed,
// of the agreed size and PNG form, with the transparency the window relies on,
// and a face whose hand lies under the palace labels.
#include <QImage>
#include <QResource>
#include <QtTest>

#include "control_places.h"
#include "ready_made.h"
#include "picture_measures.h"
#include "resources.h"

namespace {

enum Extra { NoExtra, SealGround, StartHandGround, CursorCount, RedGround };

struct Shares {
    double transparent = 0, partial = 0, opaque = 0;
    int transparentCount = 0;
};

Shares measure(const QImage &image)
{
    Shares s;
    const int total = image.width() * image.height();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const int a = qAlpha(image.pixel(x, y));
            if (a == 0)
                ++s.transparentCount;
            else if (a == 255)
                s.opaque += 1;
            else
                s.partial += 1;
        }
    s.transparent = double(s.transparentCount) / total;
    s.partial /= total;
    s.opaque /= total;
    return s;
}

quint32 bigEndian(const uchar *p) { return quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]; }

// Solid hand: the hand's body is painted at least 0.92 opaque over its halo,
// and its blue, creases included, stands at least 40 above its red, where
// the grey smoke, as opaque, stands at most 22 above it.
constexpr int kSolidAlpha = 240;
constexpr int kHandBlueOverRed = 30;
// A square this far round the centre must be hand throughout, so that a
// label that slid off its joint does not pass on a lone flame's pixel.
constexpr int kReach = 4;

// The face pixel that the frame shows at a point of the window at its design
// size, the face's own: the face is stretched into the window less its
// outermost ring of pixels.
QPoint facePixelAt(const QPoint &windowPoint, const QSize &face)
{
    const QSize drawn = face - QSize(2, 2);
    return {(windowPoint.x() - 1) * face.width() / drawn.width(), (windowPoint.y() - 1) * face.height() / drawn.height()};
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void picture_data();
    void picture();
    void faceIsSolidHandUnderPalaceLabel_data();
    void faceIsSolidHandUnderPalaceLabel();
    void readyMadeIsTheStretchedPicture_data();
    void readyMadeIsTheStretchedPicture();
    void builtInBytesNameTheirPicture_data();
    void builtInBytesNameTheirPicture();
};

void TestPictures::picture_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("colourType");          // 6 RGBA, 3 palette
    QTest::addColumn<double>("transparent");      // expected shares; negative: not checked
    QTest::addColumn<double>("partial");
    QTest::addColumn<double>("opaque");
    QTest::addColumn<int>("edge");                // expected colour of pixel (8, 0); 0: not checked
    QTest::addColumn<int>("extra");

    const double no = -1;
    QTest::newRow("face") << ":/pictures/face.png" << QSize(650, 891) << 6 << 1 / 3.0 << 3 / 5.0 << 1 - 1 / 3.0 - 3 / 5.0 << 0 << int(NoExtra);
    QTest::newRow("ring") << ":/pictures/ring.png" << QSize(658, 658) << 6 << 0.5 << no << no << 0 << int(NoExtra);
    for (int n = 1; n <= 3; ++n)
        QTest::addRow("seal-%d", n) << QStringLiteral(":/pictures/seal-%1.png").arg(n) << QSize(658, 658) << 6
                                    << 2 / 3.0 << no << no << 0 << int(SealGround);
    QTest::newRow("start-hand") << ":/pictures/start-hand.png" << QSize(231, 230) << 6 << 0.0 << no << no << 0 << int(StartHandGround);
    QTest::newRow("cursor") << ":/pictures/cursor.png" << QSize(32, 32) << 6 << 628 / 1024.0 << no << no << 0 << int(CursorCount);

    const QRgb grey = qRgb(154, 154, 154), blue = qRgb(53, 155, 236);
    QTest::newRow("picture-box skin") << ":/skins/picture-box.png" << QSize(16, 16) << 6 << no << no << no << int(grey) << int(NoExtra);
    QTest::newRow("button-normal skin") << ":/skins/button-normal.png" << QSize(16, 16) << 6 << no << no << no << 0 << int(NoExtra);
    QTest::newRow("button-hover skin") << ":/skins/button-hover.png" << QSize(16, 16) << 6 << no << no << no << int(blue) << int(NoExtra);
    QTest::newRow("button-pressed skin") << ":/skins/button-pressed.png" << QSize(16, 16) << 6 << no << no << no << int(blue) << int(NoExtra);
    QTest::newRow("button-focus skin") << ":/skins/button-focus.png" << QSize(16, 16) << 6 << no << no << no << int(blue) << int(NoExtra);
    for (const char *state : {"normal", "hover", "pressed", "disabled"})
        QTest::addRow("list-%s skin", state) << QStringLiteral(":/skins/list-%1.png").arg(QLatin1String(state))
                                             << QSize(16, 16) << 6 << no << no << no << 0 << int(NoExtra);
    QTest::newRow("list-arrow") << ":/skins/list-arrow.png" << QSize(11, 7) << 6 << no << no << no << 0 << int(NoExtra);

    for (const char *button : {"minimise", "maximise", "restore", "close"})
        for (const char *state : {"normal", "hover", "pressed"}) {
            const bool red = QByteArray(button) == "close" && QByteArray(state) != "normal";
            QTest::addRow("%s-%s button", button, state)
                << QStringLiteral(":/frame/%1-%2.png").arg(QLatin1String(button), QLatin1String(state)) << QSize(30, 30) << 3
                << no << no << no << 0 << int(red ? RedGround : NoExtra);
        }
}

void TestPictures::picture()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(int, colourType);
    QFETCH(double, transparent);
    QFETCH(double, partial);
    QFETCH(double, opaque);
    QFETCH(int, edge);
    QFETCH(int, extra);

    // embedded as plain bytes, so the program can read it in place
    const QResource resource(name);
    QVERIFY2(resource.isValid(), qPrintable(name));
    QCOMPARE(resource.compressionAlgorithm(), QResource::NoCompression);
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), int(resource.size()));

    // the PNG header as written, not as a decoder reinterprets it
    QVERIFY(bytes.startsWith("\x89PNG\r\n\x1a\n"));
    const auto *ihdr = reinterpret_cast<const uchar *>(bytes.constData()) + 16;
    QCOMPARE(QSize(int(bigEndian(ihdr)), int(bigEndian(ihdr + 4))), size);
    QCOMPARE(int(ihdr[8]), 8);                  // bit depth
    QCOMPARE(int(ihdr[9]), colourType);
    QCOMPARE(int(ihdr[12]), 0);                 // not interlaced
    if (colourType == 3) {
        const int trns = bytes.indexOf("tRNS");
        QVERIFY2(trns > 0 && trns < bytes.indexOf("IDAT"), "palette without transparency");
    }

    QImage image;
    QVERIFY(image.loadFromData(bytes, "PNG"));
    image = image.convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), size);

    const Shares s = measure(image);
    const double points = 0.04;
    if (transparent >= 0)
        QVERIFY2(qAbs(s.transparent - transparent) <= points, qPrintable(QString::number(s.transparent)));
    if (partial >= 0)
        QVERIFY2(qAbs(s.partial - partial) <= points, qPrintable(QString::number(s.partial)));
    if (opaque >= 0)
        QVERIFY2(qAbs(s.opaque - opaque) <= points, qPrintable(QString::number(s.opaque)));
    if (edge != 0)
        QCOMPARE(image.pixel(8, 0), QRgb(edge) | 0xFF000000u);

    switch (Extra(extra)) {
    case NoExtra:
        break;
    case SealGround:
        // the hidden colour of the transparent ground is a dark blue
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QRgb c = image.pixel(x, y);
                if (qAlpha(c) == 0 && !(qBlue(c) > qRed(c) && qBlue(c) > qGreen(c) && qBlue(c) < 128))
                    QFAIL(qPrintable(QStringLiteral("transparent pixel %1,%2 is #%3").arg(x).arg(y).arg(c, 8, 16)));
            }
        break;
    case StartHandGround: {
        QCOMPARE(image.pixel(0, 0), qRgba(0, 255, 0, 3));
        QCOMPARE(image.pixel(230, 229), qRgba(0, 255, 0, 3));
        int outline = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                outline += image.pixel(x, y) == qRgba(0, 81, 255, 255);
        QVERIFY2(outline > 1000, qPrintable(QString::number(outline)));
        break;
    }
    case CursorCount:
        QVERIFY2(qAbs(s.transparentCount - 628) <= 25, qPrintable(QString::number(s.transparentCount)));
        QVERIFY(qAlpha(image.pixel(2, 4)) > 0);          // the hotspot is on the arrow's tip
        QVERIFY(qGreen(image.pixel(5, 12)) > 2 * qRed(image.pixel(5, 12)));
        break;
    case RedGround: {
        const QRgb c = image.pixel(4, 4);
        QVERIFY2(qAlpha(c) > 128 && qRed(c) > 140 && qGreen(c) < 60 && qBlue(c) < 60, qPrintable(QString::number(c, 16)));
        break;
    }
    }
}

void TestPictures::faceIsSolidHandUnderPalaceLabel_data()
{
    QTest::addColumn<QString>("label");
    const char *const branches[] = {"子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};
    for (int palace = 1; palace <= 12; ++palace)
        QTest::addRow("palace %d %s", palace, branches[palace - 1]) << QStringLiteral("标签EX%1").arg(palace);
}

// The labels' places come from the window description and the hand from the
// generator's own drawing of the fingers: this is where the two must agree.
void TestPictures::faceIsSolidHandUnderPalaceLabel()
{
    QFETCH(QString, label);
    const QRect place = controlPlaces().value(label);
    QVERIFY2(!place.isEmpty(), qPrintable(label + QStringLiteral(" has no place in the window description")));
    const QImage face = QImage(QStringLiteral(":/pictures/face.png")).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!face.isNull());

    const QPoint centre = facePixelAt(place.center(), face.size());
    for (int dy = -kReach; dy <= kReach; ++dy)
        for (int dx = -kReach; dx <= kReach; ++dx) {
            const QPoint at = centre + QPoint(dx, dy);
            const QRgb c = face.pixel(at);
            if (qAlpha(c) < kSolidAlpha || qBlue(c) - qRed(c) < kHandBlueOverRed)
                QFAIL(qPrintable(QStringLiteral("%1: face pixel %2,%3 is #%4, not solid hand")
                                     .arg(label).arg(at.x()).arg(at.y()).arg(c, 8, 16, QLatin1Char('0'))));
        }
}

void TestPictures::readyMadeIsTheStretchedPicture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QString>("box"); // whose content it fills; empty: the window's face
    QTest::newRow("face") << ":/pictures/face.png"
                          << readymade::paintedSize(QSize(measures::kFaceWidth, measures::kFaceHeight)) << QString();
    const QSize seal(measures::kSealDrawnSide, measures::kSealDrawnSide);
    for (int n = 1; n <= 3; ++n)
        QTest::addRow("seal-%d", n) << QStringLiteral(":/pictures/seal-%1.png").arg(n) << seal << "图片框EX1";
    QTest::newRow("ring") << ":/pictures/ring.png" << QSize(measures::kRingDrawnSide, measures::kRingDrawnSide)
                          << "图片框EX8";
}

// What the frame and the picture boxes draw from: read in place, exactly the
// picture stretched as they would stretch it themselves, at the size they
// draw it (the face with the region of its visible pixels).
void TestPictures::readyMadeIsTheStretchedPicture()
{
    QFETCH(QString, picture);
    QFETCH(QSize, size);
    QFETCH(QString, box);
    if (!box.isEmpty()) {
        const QRect place = controlPlaces().value(box);
        const int margins = 2 * measures::kPictureBoxSkinMargin;
        QCOMPARE(size, place.size() - QSize(margins, margins));
    }

    const QResource pixels(readymade::pixelsPath(picture, size));
    QVERIFY2(pixels.isValid(), qPrintable(pixels.fileName()));
    QCOMPARE(pixels.compressionAlgorithm(), QResource::NoCompression);
    const QByteArray bytes =
        QByteArray::fromRawData(reinterpret_cast<const char *>(pixels.data()), qsizetype(pixels.size()));
    const QImage readyMade = readymade::imageInPlace(bytes, size);
    QVERIFY2(!readyMade.isNull(), "of another size, or not aligned for 32-bit pixels");
    QCOMPARE(readyMade.constBits(), reinterpret_cast<const uchar *>(pixels.data()));

    const QImage expected = readymade::stretched(QImage(picture, "PNG"), size);
    QCOMPARE(readyMade, expected);

    if (!box.isEmpty())
        return;
    const QResource region(readymade::regionPath(picture, size));
    QVERIFY2(region.isValid(), qPrintable(region.fileName()));
    const QRegion stored = readymade::regionFromBytes(
        QByteArray::fromRawData(reinterpret_cast<const char *>(region.data()), qsizetype(region.size())));
    QVERIFY(!stored.isEmpty());
    QCOMPARE(stored, readymade::visiblePixels(expected));
}

void TestPictures::builtInBytesNameTheirPicture_data()
{
    QTest::addColumn<QString>("picture");
    for (const char *name : {"face", "seal-1", "seal-2", "seal-3", "ring", "start-hand"})
        QTest::addRow("%s", name) << QStringLiteral(":/pictures/%1.png").arg(QLatin1String(name));
}

// The boxes find a picture's ready-made form by the picture it is: bytes
// read in place name it; a copy of them, or part of them, names none.
void TestPictures::builtInBytesNameTheirPicture()
{
    QFETCH(QString, picture);
    const QByteArray inPlace = resourceInPlace(picture);
    QVERIFY(!inPlace.isEmpty());
    QCOMPARE(builtInPicturePath(inPlace), picture);
    QCOMPARE(builtInPicturePath(QByteArray(inPlace.constData(), inPlace.size())), QString());
    QCOMPARE(builtInPicturePath(QByteArray::fromRawData(inPlace.constData(), inPlace.size() - 1)), QString());
}

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
