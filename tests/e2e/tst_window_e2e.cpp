// The real program in a real X session: where its window opens, how it ends,
// moving and resizing it with the mouse, and clicks through its transparent
// parts. Each case runs with no window manager and with openbox.
#include <QTest>

#include <functional>
#include <optional>

#include "board_layout.h"
#include "frame_button.h"
#include "names.h"
#include "skin_frame.h"
#include "screen_reading.h"
#include "x_session.h"

namespace {

constexpr QSize kDesign{650, 891};
// The first paint and a window manager's round trips can take a while under
// a sanitiser on a busy machine.
constexpr int kSlowMs = 20000;
const QPoint kCaptionLabel(608, 570);
const QPoint kCloseButton(kDesign.width() - SkinFrame::kButtonsRight - FrameButton::kSide / 2,
                          SkinFrame::kButtonsTop + FrameButton::kSide / 2);
// Where on the window the tests look for points: below the part that is
// above a 768-pixel screen, inside the resize band.
const QRect kOnScreenInside(SkinFrame::kResizeBand, 100, kDesign.width() - 2 * SkinFrame::kResizeBand,
                            kDesign.height() - 100 - SkinFrame::kResizeBand);

using PixelTest = std::function<bool(QRgb)>;

bool isTransparent(QRgb p) { return qAlpha(p) == 0; }

// Solid enough to tell from the black screen under the window.
bool isSolid(QRgb p) { return qAlpha(p) >= 128 && qRed(p) + qGreen(p) + qBlue(p) > 60; }

bool isVisible(QRgb p) { return qAlpha(p) > 0; }

// The real face as the frame paints it on a window of any size (stretched,
// one pixel in from each edge), and where on it a press falls on the face
// itself rather than on a control or a control button.
class Face {
public:
    Face() : m_picture(facePicture()), m_controls(controlPlaces().values()) {}

    bool isValid() const { return !m_picture.isNull() && !m_controls.isEmpty(); }

    // The face's pixel (premultiplied) under a point of a window of that
    // size; transparent where the face is not drawn.
    QRgb pixel(const QSize &window, const QPoint &p)
    {
        const QImage &image = stretched(window);
        const QPoint at = p - QPoint(1, 1);
        return image.rect().contains(at) ? image.pixel(at) : qRgba(0, 0, 0, 0);
    }

    // Controls keep their design places; the control buttons keep to the
    // top right corner.
    bool underControl(const QSize &window, const QPoint &p) const
    {
        const QRect buttons(window.width() - SkinFrame::kButtonsRight - 3 * FrameButton::kSide,
                            SkinFrame::kButtonsTop, 3 * FrameButton::kSide, FrameButton::kSide);
        if (buttons.contains(p))
            return true;
        for (const QRect &control : m_controls) {
            if (control.contains(p))
                return true;
        }
        return false;
    }

    // The first point of the area, row by row, whose pixels within the
    // margin all lie in the area, off every control, and pass the test.
    std::optional<QPoint> find(const QSize &window, const QRect &area, const PixelTest &test, int margin = 1)
    {
        for (int y = area.top() + margin; y <= area.bottom() - margin; ++y) {
            for (int x = area.left() + margin; x <= area.right() - margin; ++x) {
                if (fits(window, QPoint(x, y), test, margin))
                    return QPoint(x, y);
            }
        }
        return std::nullopt;
    }

private:
    bool fits(const QSize &window, const QPoint &p, const PixelTest &test, int margin)
    {
        for (int dy = -margin; dy <= margin; ++dy) {
            for (int dx = -margin; dx <= margin; ++dx) {
                const QPoint q = p + QPoint(dx, dy);
                if (underControl(window, q) || !test(pixel(window, q)))
                    return false;
            }
        }
        return true;
    }

    const QImage &stretched(const QSize &window)
    {
        const QSize size = window - QSize(2, 2);
        if (m_stretched.size() != size)
            m_stretched = size == m_picture.size()
                ? m_picture
                : m_picture.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        return m_stretched;
    }

    QImage m_picture;
    QImage m_stretched;
    QList<QRect> m_controls;
};

Face &face()
{
    static Face theFace;
    return theFace;
}

// A press here lands on the face's body: opaque, off every control and
// both bands.
QPoint onBody(const QSize &window = kDesign)
{
    const QRect area(SkinFrame::kResizeBand, kOnScreenInside.top(), window.width() - 2 * SkinFrame::kResizeBand,
                     window.height() - kOnScreenInside.top() - SkinFrame::kResizeBand);
    return face().find(window, area, isSolid, 2).value_or(QPoint(-1, -1));
}

// A fully transparent part of the face, off every control and the band.
QPoint inHole()
{
    return face().find(kDesign, kOnScreenInside, isTransparent, 2).value_or(QPoint(-1, -1));
}

struct Run {
    XSession session;
    QImage background; // the screen before the program came

    explicit Run(XSession::Options options) : session(options) {}

    // Starts the session and the program and waits for its window.
    bool open()
    {
        if (!face().isValid()) {
            qWarning("no face picture or no window description to test against");
            return false;
        }
        if (!session.start()) {
            qWarning("%s", qPrintable(session.error()));
            return false;
        }
        background = session.screenshot();
        if (!session.launch(QStringLiteral(RECKONING_BOARD_PATH))) {
            qWarning("%s", qPrintable(session.error()));
            return false;
        }
        if (!session.waitForWindow()) {
            qWarning("no window (the program %s): %s", session.programRunning() ? "still runs" : "has ended",
                     session.noWindowReport().constData());
            return false;
        }
        return true;
    }

    // Whether the face has been painted at the window's present place and
    // size: the screen shows the face's own pixel there.
    bool faceShows(const QPoint &windowPos) const
    {
        const QRect geometry = session.windowGeometry();
        const QImage shot = session.screenshot();
        const QPoint at = geometry.topLeft() + windowPos;
        const QRgb expected = face().pixel(geometry.size(), windowPos);
        return shot.rect().contains(at) && isVisible(expected) && (shot.pixel(at) & RGB_MASK) == (expected & RGB_MASK);
    }

    // Whether the screen there shows what it showed before the program came.
    bool bareScreenAt(const QImage &shot, const QPoint &rootPos) const
    {
        return shot.rect().contains(rootPos) && shot.pixel(rootPos) == background.pixel(rootPos);
    }
};
void addSessionRows()
{
    QTest::addColumn<bool>("windowManager");
    QTest::newRow("bare X server") << false;
    QTest::newRow("openbox") << true;
}

XSession::Options options(bool windowManager, QSize screen = {1280, 1024})
{
    XSession::Options o;
    o.windowManager = windowManager;
    o.screen = screen;
    return o;
}

// The lists drawn at the same places in both pictures. Their skins are
// translucent: the face shows through and changes when it stretches.
bool sameListInk(const QImage &before, const QPoint &placeBefore, const QImage &after, const QPoint &placeAfter)
{
    const QMap<QString, QRect> places = controlPlaces();
    for (const char *list : {names::kMonthList, names::kDayList, names::kHourList, names::kQuestionList}) {
        const QRect box = places.value(QString::fromUtf8(list)).adjusted(3, 3, -3, -3);
        if (darkPixels(before, box.translated(placeBefore), 110).isEmpty()
            || !sameInk(before, box.translated(placeBefore), after, box.translated(placeAfter)))
            return false;
    }
    return true;
}

// What xprop says of each named property of the window, one line each.
QMap<QString, QString> windowProperties(const XSession &session, const QStringList &names)
{
    QByteArray out;
    QMap<QString, QString> values;
    if (!session.run(QStringLiteral("xprop"),
                     QStringList{QStringLiteral("-id"), QString::number(session.window()), QStringLiteral("-notype")}
                         + names,
                     &out))
        return values;
    for (const QString &line : QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        for (const QString &name : names) {
            if (line.startsWith(name + QLatin1Char(' ')) || line.startsWith(name + QLatin1Char(':')))
                values.insert(name, line.mid(name.size()).trimmed());
        }
    }
    return values;
}

} // namespace

class TstWindowE2e : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void opensCentred_data();
    void opensCentred();
    void keyEndsWithZero_data();
    void keyEndsWithZero();
    void closeButtonEndsWithZero_data() { addSessionRows(); }
    void closeButtonEndsWithZero();
    void dragOnBodyMoves_data() { addSessionRows(); }
    void dragOnBodyMoves();
    void dragInResizeBandResizes_data();
    void dragInResizeBandResizes();
    void maximiseAndRestoreUnderWindowManager();
    void transparentPixelDoesNotReachWindow_data() { addSessionRows(); }
    void transparentPixelDoesNotReachWindow();
};

void TstWindowE2e::initTestCase()
{
    // The face must offer what the cases press on and look at.
    QVERIFY(face().isValid());
    QVERIFY2(onBody() != QPoint(-1, -1), "no opaque part of the face off the controls");
    QVERIFY2(inHole() != QPoint(-1, -1), "no fully transparent part of the face off the controls");
    qInfo() << "face body at" << onBody() << "hole at" << inHole();
}

void TstWindowE2e::opensCentred_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("place");
    QTest::newRow("1280x1024 bare X server") << false << QSize(1280, 1024) << QPoint(315, 66);
    QTest::newRow("1280x1024 openbox") << true << QSize(1280, 1024) << QPoint(315, 66);
    QTest::newRow("1024x768 bare X server, top above the screen") << false << QSize(1024, 768) << QPoint(187, -61);
    QTest::newRow("1024x768 openbox, top above the screen") << true << QSize(1024, 768) << QPoint(187, -61);
}

void TstWindowE2e::opensCentred()
{
    QFETCH(bool, windowManager);
    QFETCH(QSize, screen);
    QFETCH(QPoint, place);
    Run run(options(windowManager, screen));
    QVERIFY(run.open());
    QTRY_COMPARE_WITH_TIMEOUT(run.session.windowGeometry(), QRect(place, kDesign), kSlowMs);

    // Drawn where it stands: the face on its body, nothing in its holes.
    QTRY_VERIFY_WITH_TIMEOUT(run.faceShows(onBody()), kSlowMs);
    const QImage shot = run.session.screenshot();
    QCOMPARE(shot.size(), screen);
    QVERIFY(run.bareScreenAt(shot, place + inHole()));

    // Every name the window gives a window manager, taskbar or task switcher
    // is empty; its class still says whose it is. (What a window manager
    // calls a nameless window in its own properties is its business.)
    const QStringList names{QStringLiteral("WM_NAME"), QStringLiteral("_NET_WM_NAME"),
                            QStringLiteral("WM_ICON_NAME"), QStringLiteral("_NET_WM_ICON_NAME")};
    const QMap<QString, QString> values = windowProperties(run.session, names + QStringList{QStringLiteral("WM_CLASS")});
    for (const QString &name : names) {
        const QString value = values.value(name);
        // Unset, or set to no text at all.
        const bool empty = value == QLatin1String("=") || value == QLatin1String("= \"\"")
            || value == QLatin1String(":  not found.");
        QVERIFY2(empty, qPrintable(name + QLatin1Char(' ') + value));
    }
    QCOMPARE(values.value(QStringLiteral("WM_CLASS")), QStringLiteral("= \"reckoning-board\", \"reckoning-board\""));
}

void TstWindowE2e::keyEndsWithZero_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<QString>("keys");
    QTest::newRow("Esc, bare X server") << false << "Escape";
    QTest::newRow("Esc, openbox") << true << "Escape";
    // openbox's own close command for the active window.
    QTest::newRow("window manager's close, openbox") << true << "alt+F4";
}

void TstWindowE2e::keyEndsWithZero()
{
    QFETCH(bool, windowManager);
    QFETCH(QString, keys);
    Run run(options(windowManager));
    QVERIFY(run.open());
    // A click makes the window active, as a person's would; on the caption
    // label, which takes the press and does nothing with it.
    QVERIFY(run.session.click(run.session.toRoot(kCaptionLabel)));
    QVERIFY(run.session.waitForFocus());
    QVERIFY(run.session.key(keys));
    QVERIFY(run.session.waitForExit());
    QCOMPARE(run.session.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.session.exitCode(), 0);
}

void TstWindowE2e::closeButtonEndsWithZero()
{
    QFETCH(bool, windowManager);
    Run run(options(windowManager));
    QVERIFY(run.open());
    QVERIFY(run.session.click(run.session.toRoot(kCloseButton)));
    QVERIFY(run.session.waitForExit());
    QCOMPARE(run.session.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.session.exitCode(), 0);
}

void TstWindowE2e::dragOnBodyMoves()
{
    QFETCH(bool, windowManager);
    Run run(options(windowManager));
    QVERIFY(run.open());
    const QRect before = run.session.windowGeometry();
    const QPoint from = before.topLeft() + onBody();
    // Kept inside the screen: openbox holds windows back at its edges.
    QVERIFY(run.session.drag(from, from + QPoint(-120, -50)));
    QTRY_COMPARE_WITH_TIMEOUT(run.session.windowGeometry(), before.translated(-120, -50), kSlowMs);
}

void TstWindowE2e::dragInResizeBandResizes_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<QRect>("band"); // where in the band to press: on the face, off the controls
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QRect>("change"); // added to the place and size
    // 1 to 4 pixels inside the edge: the outermost pixel is not the face's.
    const QRect rightEdge(645, 40, 4, 811);
    const QRect bottomRightCorner(645, 886, 4, 4);
    const QRect topEdge(40, 1, 500, 4);
    QTest::newRow("right edge, bare X server") << false << rightEdge << QPoint(60, 0) << QRect(0, 0, 60, 0);
    QTest::newRow("right edge, openbox") << true << rightEdge << QPoint(60, 0) << QRect(0, 0, 60, 0);
    QTest::newRow("bottom right corner, bare X server")
        << false << bottomRightCorner << QPoint(40, 50) << QRect(0, 0, 40, 50);
    QTest::newRow("top edge, openbox") << true << topEdge << QPoint(0, -30) << QRect(0, -30, 0, 30);
}

void TstWindowE2e::dragInResizeBandResizes()
{
    QFETCH(bool, windowManager);
    QFETCH(QRect, band);
    QFETCH(QPoint, by);
    QFETCH(QRect, change);
    const std::optional<QPoint> press = face().find(kDesign, band, isVisible, 0);
    QVERIFY2(press, "no part of the face to press in this part of the band");
    Run run(options(windowManager));
    QVERIFY(run.open());
    QTRY_VERIFY_WITH_TIMEOUT(run.faceShows(onBody()), kSlowMs);
    const QRect before = run.session.windowGeometry();
    const QImage shotBefore = run.session.screenshot();

    QVERIFY(run.session.drag(before.topLeft() + *press, before.topLeft() + *press + by));
    const QRect expected(before.topLeft() + change.topLeft(), before.size() + change.size());
    QTRY_COMPARE_WITH_TIMEOUT(run.session.windowGeometry(), expected, kSlowMs);

    // The face stretched with the window, still one pixel short of its
    // edges: its last column and row are drawn, the window's own are not.
    const QSize size = expected.size();
    const std::optional<QPoint> lastColumn =
        face().find(size, QRect(size.width() - 2, 40, 1, size.height() - 80), isSolid, 0);
    const std::optional<QPoint> lastRow =
        face().find(size, QRect(40, size.height() - 2, size.width() - 80, 1), isSolid, 0);
    QVERIFY(lastColumn && lastRow);
    QTRY_VERIFY_WITH_TIMEOUT(run.faceShows(*lastColumn) && run.faceShows(*lastRow), kSlowMs);
    const QImage shot = run.session.screenshot();
    QVERIFY(run.bareScreenAt(shot, expected.topLeft() + *lastColumn + QPoint(1, 0)));
    QVERIFY(run.bareScreenAt(shot, expected.topLeft() + *lastRow + QPoint(0, 1)));
    // Every control still stands where it stood relative to the window.
    QTRY_VERIFY_WITH_TIMEOUT(sameListInk(shotBefore, before.topLeft(), run.session.screenshot(), expected.topLeft()),
                             kSlowMs);
}

void TstWindowE2e::maximiseAndRestoreUnderWindowManager()
{
    Run run(options(true));
    QVERIFY(run.open());
    QTRY_VERIFY_WITH_TIMEOUT(run.faceShows(onBody()), kSlowMs);
    const QRect normal = run.session.windowGeometry();
    const QPoint maximiseButton = kCloseButton - QPoint(FrameButton::kSide, 0);

    QVERIFY(run.session.click(normal.topLeft() + maximiseButton));
    const QRect screen(0, 0, 1280, 1024);
    QTRY_COMPARE_WITH_TIMEOUT(run.session.windowGeometry(), screen, kSlowMs);
    const std::optional<QPoint> farCorner =
        face().find(screen.size(), QRect(1000, 900, 278, 122), isSolid, 0);
    QVERIFY(farCorner);
    QTRY_VERIFY_WITH_TIMEOUT(run.faceShows(*farCorner), kSlowMs);
    // No moving while maximised, also when pressed on the face's body.
    const QPoint body = onBody(screen.size());
    QVERIFY(run.session.drag(body, body + QPoint(60, 60)));
    QCOMPARE(run.session.windowGeometry(), screen);

    // The same button, now at the maximised window's corner, restores.
    QVERIFY(run.session.click(screen.topLeft() + QPoint(screen.width() - kDesign.width(), 0) + maximiseButton));
    QTRY_COMPARE_WITH_TIMEOUT(run.session.windowGeometry(), normal, kSlowMs);
}

void TstWindowE2e::transparentPixelDoesNotReachWindow()
{
    QFETCH(bool, windowManager);
    Run run(options(windowManager));
    QVERIFY(run.open());
    const QRect before = run.session.windowGeometry();
    QVERIFY(run.session.windowIsAt(before.topLeft() + onBody()));
    QVERIFY(!run.session.windowIsAt(before.topLeft() + inHole()));

    // A drag through the hole moves nothing; the same drag on the face does.
    const QPoint hole = before.topLeft() + inHole();
    QVERIFY(run.session.drag(hole, hole + QPoint(50, 50)));
    QVERIFY(run.session.programRunning());
    QCOMPARE(run.session.windowGeometry(), before);
    const QPoint body = before.topLeft() + onBody();
    QVERIFY(run.session.drag(body, body + QPoint(50, -50)));
    QTRY_COMPARE_WITH_TIMEOUT(run.session.windowGeometry(), before.translated(50, -50), kSlowMs);
}

QTEST_GUILESS_MAIN(TstWindowE2e)
#include "tst_window_e2e.moc"
