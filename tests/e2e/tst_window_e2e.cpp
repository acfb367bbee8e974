// The real program in a real X session: where its window opens, how it ends,
// moving and resizing it with the mouse, and clicks through its transparent
// parts. Each case runs with no window manager and with openbox.
#include <QTemporaryDir>
#include <QTest>

#include "frame_button.h"
#include "skin_frame.h"
#include "x_session.h"

namespace {

constexpr QSize kDesign{650, 891};
const QColor kFaceColour(40, 90, 160);
// Parts of the window (not of the face) that the test face leaves fully
// transparent and opaque, away from every control.
const QRect kHole(30, 110, 140, 580);
const QPoint kInHole(100, 400);
const QPoint kOnBody(600, 200);
// Where the controls stand; no control may move when the window is resized.
const QRect kControls(200, 230, 440, 655);

// The first paint and a window manager's round trips can take a while under
// a sanitiser on a busy machine.
constexpr int kSlowMs = 20000;
const QPoint kCaptionLabel(608, 570);
const QPoint kCloseButton(kDesign.width() - SkinFrame::kButtonsRight - FrameButton::kSide / 2,
                          SkinFrame::kButtonsTop + FrameButton::kSide / 2);

struct Run {
    QTemporaryDir dir;
    XSession session;

    explicit Run(XSession::Options options) : session(options) {}

    // Starts the session and the program with a face of known shape and
    // waits for its window.
    bool open()
    {
        QImage face(kDesign, QImage::Format_ARGB32);
        face.fill(kFaceColour);
        for (int y = kHole.top(); y <= kHole.bottom(); ++y)
            for (int x = kHole.left(); x <= kHole.right(); ++x)
                face.setPixel(x - 1, y - 1, qRgba(0, 0, 0, 0));
        const QString facePath = dir.filePath(QStringLiteral("face.png"));
        if (!face.save(facePath)) {
            qWarning("cannot write the test face");
            return false;
        }
        QProcessEnvironment env;
        env.insert(QStringLiteral("RECKONING_BOARD_TEST_FACE"), facePath);
        if (!session.start() || !session.launch(QStringLiteral(RECKONING_BOARD_PATH), env)) {
            qWarning("%s", qPrintable(session.error()));
            return false;
        }
        if (!session.waitForWindow()) {
            qWarning("no window: %s", session.programErrors().constData());
            return false;
        }
        return true;
    }

    // Whether the face has been painted at the window's present place.
    bool faceShows(const QPoint &windowPos = kOnBody) const
    {
        const QImage shot = session.screenshot();
        const QPoint at = session.toRoot(windowPos);
        return shot.rect().contains(at) && QColor(shot.pixel(at)) == kFaceColour;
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

QImage crop(const QImage &shot, const QRect &windowRect, const QPoint &windowPos)
{
    return shot.copy(windowRect.translated(windowPos));
}

} // namespace

class TstWindowE2e : public QObject {
    Q_OBJECT

private Q_SLOTS:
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

    // Drawn where it stands: the face's colour on the body, not in the hole.
    QTRY_VERIFY_WITH_TIMEOUT(run.faceShows(), kSlowMs);
    const QImage shot = run.session.screenshot();
    QCOMPARE(shot.size(), screen);
    QVERIFY(QColor(shot.pixel(place + kInHole)) != kFaceColour);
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
    const QPoint from = before.topLeft() + kOnBody;
    // Kept inside the screen: openbox holds windows back at its edges.
    QVERIFY(run.session.drag(from, from + QPoint(-120, -50)));
    QTRY_COMPARE_WITH_TIMEOUT(run.session.windowGeometry(), before.translated(-120, -50), kSlowMs);
}

void TstWindowE2e::dragInResizeBandResizes_data()
{
    QTest::addColumn<bool>("windowManager");
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<QPoint>("by");
    QTest::addColumn<QRect>("change"); // added to the place and size
    QTest::newRow("right edge, bare X server") << false << QPoint(647, 400) << QPoint(60, 0) << QRect(0, 0, 60, 0);
    QTest::newRow("right edge, openbox") << true << QPoint(647, 400) << QPoint(60, 0) << QRect(0, 0, 60, 0);
    QTest::newRow("bottom right corner, bare X server")
        << false << QPoint(647, 888) << QPoint(40, 50) << QRect(0, 0, 40, 50);
    QTest::newRow("top edge, openbox") << true << QPoint(300, 2) << QPoint(0, -30) << QRect(0, -30, 0, 30);
}

void TstWindowE2e::dragInResizeBandResizes()
{
    QFETCH(bool, windowManager);
    QFETCH(QPoint, press);
    QFETCH(QPoint, by);
    QFETCH(QRect, change);
    Run run(options(windowManager));
    QVERIFY(run.open());
    QTRY_VERIFY_WITH_TIMEOUT(run.faceShows(), kSlowMs);
    const QRect before = run.session.windowGeometry();
    const QImage controlsBefore = crop(run.session.screenshot(), kControls, before.topLeft());

    QVERIFY(run.session.drag(before.topLeft() + press, before.topLeft() + press + by));
    const QRect expected(before.topLeft() + change.topLeft(), before.size() + change.size());
    QTRY_COMPARE_WITH_TIMEOUT(run.session.windowGeometry(), expected, kSlowMs);

    // The face stretched with the window, still one pixel short of its edges.
    const QPoint lastFacePixel(expected.width() - 2, expected.height() - 2);
    QTRY_VERIFY_WITH_TIMEOUT(run.faceShows(lastFacePixel), kSlowMs);
    QVERIFY(!run.faceShows(lastFacePixel + QPoint(1, 1)));
    // Every control still stands where it stood relative to the window.
    QTRY_VERIFY_WITH_TIMEOUT(crop(run.session.screenshot(), kControls, expected.topLeft()) == controlsBefore,
                             kSlowMs);
}

void TstWindowE2e::maximiseAndRestoreUnderWindowManager()
{
    Run run(options(true));
    QVERIFY(run.open());
    QTRY_VERIFY_WITH_TIMEOUT(run.faceShows(), kSlowMs);
    const QRect normal = run.session.windowGeometry();
    const QPoint maximiseButton = kCloseButton - QPoint(FrameButton::kSide, 0);

    QVERIFY(run.session.click(normal.topLeft() + maximiseButton));
    const QRect screen(0, 0, 1280, 1024);
    QTRY_COMPARE_WITH_TIMEOUT(run.session.windowGeometry(), screen, kSlowMs);
    QTRY_VERIFY_WITH_TIMEOUT(run.faceShows({1278, 1022}), kSlowMs);
    // No moving while maximised.
    QVERIFY(run.session.drag(kOnBody, kOnBody + QPoint(60, 60)));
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
    QVERIFY(run.session.windowIsAt(before.topLeft() + kOnBody));
    QVERIFY(!run.session.windowIsAt(before.topLeft() + kInHole));

    // A drag through the hole moves nothing; the same drag on the face does.
    const QPoint hole = before.topLeft() + kInHole;
    QVERIFY(run.session.drag(hole, hole + QPoint(50, 50)));
    QVERIFY(run.session.programRunning());
    QCOMPARE(run.session.windowGeometry(), before);
    const QPoint body = before.topLeft() + kOnBody;
    QVERIFY(run.session.drag(body, body + QPoint(50, -50)));
    QTRY_COMPARE_WITH_TIMEOUT(run.session.windowGeometry(), before.translated(50, -50), kSlowMs);
}

QTEST_GUILESS_MAIN(TstWindowE2e)
#include "tst_window_e2e.moc"
