// The window and its frame on the offscreen platform: zones, the clickable
// region, the control buttons, resizing and the face's inset.
#include <QAccessible>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "board_window.h"
#include "frame_button.h"
#include "runtime.h"
#include "skin_frame.h"

namespace {

// The face image's size and the window's design size.
constexpr QSize kDesign{650, 891};
const QColor kFaceColour(200, 30, 40);

// A face of known shape: opaque, with a fully transparent block, a block of
// alpha 1 and a transparent top right corner under the control buttons.
QImage testFace()
{
    // Blocks: fully transparent at x 100..199 and y 100..299; alpha 1 at x 300..309 and y
    // 100..109; transparent at x 500..649 and y 0..59, behind the control buttons.
    QImage face(kDesign, QImage::Format_ARGB32);
    face.fill(kFaceColour);
    for (int y = 100; y < 300; ++y)
        for (int x = 100; x < 200; ++x)
            face.setPixel(x, y, qRgba(0, 0, 0, 0));
    for (int y = 100; y < 110; ++y)
        for (int x = 300; x < 310; ++x)
            face.setPixel(x, y, qRgba(255, 255, 255, 1));
    for (int y = 0; y < 60; ++y)
        for (int x = 500; x < 650; ++x)
            face.setPixel(x, y, qRgba(0, 0, 0, 0));
    return face;
}

// The window as the description builds it: controls first, the frame last.
struct Board {
    // The frame is created last and then lowered, so it lies below the controls in the stacking
    // order.
    BoardWindow window;
    QWidget *control;
    QWidget *other;
    SkinFrame *frame;

    Board()
    {
        window.resize(kDesign);
        control = new QWidget(&window);
        control->setGeometry(150, 200, 40, 40); // over the transparent block
        other = new QWidget(&window);
        other->setGeometry(400, 600, 160, 25);
        frame = new SkinFrame(&window);
        frame->setGeometry(0, 0, kDesign.width(), kDesign.height());
        frame->setFaceImage(testFace());
        frame->lower();
    }
};

} // namespace

class TstFrame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void zoneOfPoint_data();
    void zoneOfPoint();
    void inputRegion_data();
    void inputRegion();
    void inputRegionFollowsControlsAndSize();
    void faceDrawnInset_data();
    void faceDrawnInset();
    void facePaintedWithoutShaping();
    void controlsKeepPlaceAfterResize();
    void maximiseButtonStates_data();
    void maximiseButtonStates();
    void buttonPictures();
    void minimiseButton();
    void dragMovesOrResizes_data();
    void dragMovesOrResizes();
    void closeRaisesWillBeDestroyed_data();
    void closeRaisesWillBeDestroyed();
    void windowSettings();
};

void TstFrame::zoneOfPoint_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("edges");
    // Reading the table: a band 5 px wide (offsets 0..4) on each edge resizes, and a corner gives
    // both edges. Rows 5..29 are the title band and row 30 starts the body. An edge band takes
    // precedence over the title band, as at (2, 20).
    const int resize = int(FrameZone::Resize);
    const int title = int(FrameZone::TitleBand);
    const int body = int(FrameZone::Body);
    QTest::newRow("top left corner") << QPoint(0, 0) << resize << int(Qt::TopEdge | Qt::LeftEdge);
    QTest::newRow("top right corner") << QPoint(649, 0) << resize << int(Qt::TopEdge | Qt::RightEdge);
    QTest::newRow("bottom left corner") << QPoint(0, 890) << resize << int(Qt::BottomEdge | Qt::LeftEdge);
    QTest::newRow("bottom right corner") << QPoint(649, 890) << resize << int(Qt::BottomEdge | Qt::RightEdge);
    QTest::newRow("corner 4 px in both ways") << QPoint(4, 4) << resize << int(Qt::TopEdge | Qt::LeftEdge);
    QTest::newRow("left edge 4 px in") << QPoint(4, 400) << resize << int(Qt::LeftEdge);
    QTest::newRow("left edge 5 px in") << QPoint(5, 400) << body << 0;
    QTest::newRow("right edge 4 px in") << QPoint(645, 400) << resize << int(Qt::RightEdge);
    QTest::newRow("right edge 5 px in") << QPoint(644, 400) << body << 0;
    QTest::newRow("top edge 4 px in") << QPoint(300, 4) << resize << int(Qt::TopEdge);
    QTest::newRow("top edge 5 px in is title band") << QPoint(300, 5) << title << 0;
    QTest::newRow("bottom edge 4 px in") << QPoint(300, 886) << resize << int(Qt::BottomEdge);
    QTest::newRow("bottom edge 5 px in") << QPoint(300, 885) << body << 0;
    QTest::newRow("left band beats title band") << QPoint(2, 20) << resize << int(Qt::LeftEdge);
    QTest::newRow("last row of title band") << QPoint(300, 29) << title << 0;
    QTest::newRow("first row of body") << QPoint(300, 30) << body << 0;
}

void TstFrame::zoneOfPoint()
{
    QFETCH(QPoint, pos);
    QFETCH(int, zone);
    QFETCH(int, edges);
    // frameZoneAt depends only on the size and the point; it needs no window.
    const FrameHit hit = frameZoneAt(kDesign, pos);
    QCOMPARE(int(hit.zone), zone);
    QCOMPARE(int(hit.edges), edges);
}

void TstFrame::inputRegion_data()
{
    QTest::addColumn<QPoint>("pos");
    QTest::addColumn<bool>("clickable");
    QTest::newRow("opaque face pixel") << QPoint(50, 50) << true;
    QTest::newRow("fully transparent face pixel") << QPoint(120, 120) << false;
    QTest::newRow("face pixel of alpha 1") << QPoint(305, 105) << true;
    QTest::newRow("control over transparent pixels") << QPoint(160, 210) << true;
    QTest::newRow("close button over transparent corner") << QPoint(650 - 6 - 15, 6 + 15) << true;
    QTest::newRow("transparent corner beside the buttons") << QPoint(520, 50) << false;
    QTest::newRow("outermost ring not covered by face") << QPoint(0, 400) << false;
    QTest::newRow("first ring covered by face") << QPoint(1, 400) << true;
    QTest::newRow("bottom right outermost pixel") << QPoint(649, 890) << false;
    QTest::newRow("bottom right face pixel") << QPoint(648, 889) << true;
}

// A point is clickable where the face is not fully transparent, where a visible control covers it,
// or on the frame's buttons. For example, the close button's centre is (650 - 6 - 15, 6 + 15) =
// (629, 21), inside the transparent corner block, yet it is clickable. The outermost one-pixel
// ring is never covered by the face.
void TstFrame::inputRegion()
{
    QFETCH(QPoint, pos);
    QFETCH(bool, clickable);
    // The face is stretched by 648/650 at the design size; the points keep
    // clear of the blocks' edges.
    Board board;
    board.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board.window));
    // The window's mask and its input region must be the same region.
    QCOMPARE(board.window.mask(), board.window.inputRegion());
    QCOMPARE(board.window.mask().contains(pos), clickable);
}

// The region is rebuilt when a control is hidden, shown or moved, when the window is resized, and
// when a new face is set.
void TstFrame::inputRegionFollowsControlsAndSize()
{
    Board board;
    board.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board.window));
    const QPoint underControl(160, 210);
    QVERIFY(board.window.mask().contains(underControl));

    board.control->hide();
    QVERIFY(!board.window.mask().contains(underControl));
    board.control->show();
    QVERIFY(board.window.mask().contains(underControl));
    board.control->move(20, 20); // onto opaque face
    QVERIFY(!board.window.mask().contains(underControl));

    // Twice the size: the transparent block stretches to about (201..399, 201..599).
    board.window.resize(1302, 1784);
    QCOMPARE(board.window.mask(), board.window.inputRegion());
    QVERIFY(!board.window.mask().contains(QPoint(300, 400)));
    QVERIFY(board.window.mask().contains(QPoint(180, 400)));
    QVERIFY(board.window.mask().contains(QPoint(1300, 1782)));
    QVERIFY(!board.window.mask().contains(QPoint(1301, 1783)));

    // Back at the design size the hole returns to (120, 120), and (250, 400) is opaque face again.
    board.window.resize(kDesign);
    QVERIFY(!board.window.mask().contains(QPoint(120, 120)));
    QVERIFY(board.window.mask().contains(QPoint(250, 400)));

    // A new face: its own holes, none where the old one had them.
    QImage solid(kDesign, QImage::Format_ARGB32);
    solid.fill(kFaceColour);
    board.frame->setFaceImage(solid);
    QVERIFY(board.window.mask().contains(QPoint(120, 120)));
    QCOMPARE(board.window.mask(), board.window.inputRegion());
}

void TstFrame::faceDrawnInset_data()
{
    QTest::addColumn<QSize>("size");
    QTest::newRow("design size") << kDesign;
    QTest::newRow("stretched") << QSize(900, 1000);
    QTest::newRow("shrunk") << QSize(300, 200);
}

// At any size, whether stretched or shrunk, the outermost pixel ring has alpha 0 and the ring just
// inside it shows the face colour.
void TstFrame::faceDrawnInset()
{
    QFETCH(QSize, size);
    BoardWindow window;
    window.resize(size);
    auto *frame = new SkinFrame(&window);
    QImage face(kDesign, QImage::Format_ARGB32);
    face.fill(kFaceColour);
    frame->setFaceImage(face);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QImage shot = frame->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(shot.size(), size);
    const int right = size.width() - 1;
    const int bottom = size.height() - 1;
    for (const QPoint outer : {QPoint(0, 0), QPoint(right, bottom), QPoint(0, bottom / 2), QPoint(right / 2, 0)})
        QCOMPARE(qAlpha(shot.pixel(outer)), 0);
    for (const QPoint inner : {QPoint(1, 1), QPoint(right - 1, bottom - 1), QPoint(1, bottom / 2), QPoint(right / 2, bottom - 1)})
        QCOMPARE(QColor(shot.pixel(inner)), kFaceColour);
}

// The face is painted whether or not any window has been shaped by it.
void TstFrame::facePaintedWithoutShaping()
{
    // The parent is a plain QWidget that is never shown, so the face comes out of grab() with no
    // window shaping involved.
    QWidget plain;
    plain.resize(kDesign);
    auto *frame = new SkinFrame(&plain);
    frame->setGeometry(plain.rect());
    frame->setFaceImage(testFace());
    const QImage shot = frame->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(QColor(shot.pixel(50, 50)), kFaceColour);
    QCOMPARE(qAlpha(shot.pixel(120, 120)), 0);
}

// Resizing does not move or scale the controls. The frame follows the window's size, and the close
// button's top right sits kButtonsRight in from the last column and kButtonsTop down.
void TstFrame::controlsKeepPlaceAfterResize()
{
    Board board;
    board.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board.window));
    const QRect control = board.control->geometry();
    const QRect other = board.other->geometry();

    board.window.resize(900, 1000);
    QCOMPARE(board.control->geometry(), control);
    QCOMPARE(board.other->geometry(), other);
    QCOMPARE(board.frame->geometry(), QRect(0, 0, 900, 1000));
    // The button group keeps to the top right corner.
    QCOMPARE(board.frame->closeButton()->geometry().topRight(), QPoint(900 - 1 - SkinFrame::kButtonsRight, SkinFrame::kButtonsTop));
    // From left to right the buttons are minimise, maximise, close.
    QVERIFY(board.frame->minimiseButton()->x() < board.frame->maximiseButton()->x());
    QVERIFY(board.frame->maximiseButton()->x() < board.frame->closeButton()->x());
}

void TstFrame::maximiseButtonStates_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("maximisedAfter");
    QTest::addColumn<QString>("picturesAfter");
    QTest::addColumn<QString>("nameAfter");
    QTest::newRow("normal maximises") << "normal" << true << "restore" << "还原";
    QTest::newRow("maximised restores") << "maximised" << false << "maximise" << "最大化";
}

// Each click toggles the window between maximised and normal. The picture set and the accessible
// name follow the new state, and restoring returns the window to its earlier place.
void TstFrame::maximiseButtonStates()
{
    QFETCH(QString, start);
    QFETCH(bool, maximisedAfter);
    QFETCH(QString, picturesAfter);
    QFETCH(QString, nameAfter);

    Board board;
    const QRect normalPlace(40, 30, 650, 891);
    board.window.setGeometry(normalPlace);
    board.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board.window));
    FrameButton *button = board.frame->maximiseButton();
    QCOMPARE(button->pictureSet(), QStringLiteral("maximise"));
    // For the "maximised" row, a first click reaches the maximised state, so the second click is
    // the one being checked.
    if (start == QLatin1String("maximised")) {
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(board.window.isMaximized());
        QCOMPARE(button->pictureSet(), QStringLiteral("restore"));
    }

    QTest::mouseClick(button, Qt::LeftButton);
    QTRY_COMPARE(board.window.isMaximized(), maximisedAfter);
    QCOMPARE(button->pictureSet(), picturesAfter);
    QCOMPARE(button->accessibleName(), nameAfter);
    QCOMPARE(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), nameAfter);
    // Once maximised, the window fills the available screen geometry. The control stays at its
    // design place rather than scaling.
    if (maximisedAfter) {
        const QRect screen = board.window.screen()->availableGeometry();
        QTRY_COMPARE(board.window.size(), screen.size());
        // The face fills the maximised window, still inset by one pixel.
        QVERIFY(board.window.mask().contains(QPoint(screen.width() - 2, screen.height() - 2)));
        QVERIFY(!board.window.mask().contains(QPoint(screen.width() - 1, screen.height() - 1)));
        QCOMPARE(board.control->geometry(), QRect(150, 200, 40, 40));
    } else {
        QTRY_COMPARE(board.window.geometry(), normalPlace);
    }
}

// Pictures come from resources named by button and state. A press switches to the pressed picture.
void TstFrame::buttonPictures()
{
    Board board;
    board.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board.window));
    FrameButton *close = board.frame->closeButton();
    QCOMPARE(close->currentPicture(), QStringLiteral(":/frame/close-normal.png"));
    QCOMPARE(board.frame->minimiseButton()->currentPicture(), QStringLiteral(":/frame/minimise-normal.png"));
    QTest::mousePress(close, Qt::LeftButton);
    QCOMPARE(close->currentPicture(), QStringLiteral(":/frame/close-pressed.png"));
    // Released off the button: no close.
    QSignalSpy ending(&board.window, &BoardWindow::WillBeDestroyed);
    QTest::mouseRelease(close, Qt::LeftButton, {}, QPoint(-40, 40));
    QCOMPARE(ending.count(), 0);
    QVERIFY(board.window.isVisible());
}

// The minimise button minimises the window.
void TstFrame::minimiseButton()
{
    Board board;
    board.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board.window));
    QTest::mouseClick(board.frame->minimiseButton(), Qt::LeftButton);
    QTRY_VERIFY(board.window.isMinimized());
    // From minimised the maximise button only shows the window normally.
    QTest::mouseClick(board.frame->maximiseButton(), Qt::LeftButton);
    QTRY_VERIFY(!board.window.isMinimized());
    QVERIFY(!board.window.isMaximized());
}

// The expected rectangle's top left is an offset added to the start place and its size is
// absolute. Trace for a drag of (40, 30): the body and title band move by (40, 30); the right band
// widens to 650 + 40 = 690; the bottom left corner moves the left edge 40 right (width 610) and
// the bottom 30 down (height 921). A maximised window does not change.
void TstFrame::dragMovesOrResizes_data()
{
    // The offscreen platform has no system move or resize, so these run the
    // frame's own: the same path as under a bare X server.
    QTest::addColumn<QPoint>("press");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QRect>("expected"); // relative to the start place
    QTest::newRow("body moves") << QPoint(300, 400) << false << QRect(40, 30, 650, 891);
    QTest::newRow("title band moves") << QPoint(300, 20) << false << QRect(40, 30, 650, 891);
    QTest::newRow("right band resizes") << QPoint(647, 400) << false << QRect(0, 0, 690, 891);
    QTest::newRow("bottom left corner resizes") << QPoint(2, 888) << false << QRect(40, 0, 610, 921);
    QTest::newRow("maximised body stays") << QPoint(300, 400) << true << QRect();
}

void TstFrame::dragMovesOrResizes()
{
    QFETCH(QPoint, press);
    QFETCH(bool, maximised);
    QFETCH(QRect, expected);

    Board board;
    board.window.move(10, 20);
    board.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board.window));
    if (maximised) {
        board.window.showMaximized();
        QTRY_VERIFY(board.window.isMaximized());
    }
    const QRect before = board.window.geometry();
    const QRect control = board.control->geometry();

    QTest::mousePress(board.frame, Qt::LeftButton, {}, press);
    QTest::mouseMove(board.frame, press + QPoint(40, 30));
    // The release point is shifted back by however far the window itself moved. It therefore lands
    // where the move ended in screen terms: after a body drag it is the press point again.
    QTest::mouseRelease(board.frame, Qt::LeftButton, {}, press + QPoint(40, 30) - (board.window.pos() - before.topLeft()));

    const QRect after = maximised ? before
                                  : QRect(before.topLeft() + expected.topLeft(), expected.size());
    QCOMPARE(board.window.geometry(), after);
    // Neither moving nor resizing shifts the control inside the window.
    QCOMPARE(board.control->geometry(), control);
}

void TstFrame::closeRaisesWillBeDestroyed_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("Esc") << "esc";
    QTest::newRow("close button") << "button";
    QTest::newRow("close button inside a wait") << "button in wait";
}

// Each way of closing must emit WillBeDestroyed exactly once and hide the window. In the third way
// the click happens inside a DelayWithEvents wait, and the signal must already have fired when
// mouseClick returns, still inside that wait.
void TstFrame::closeRaisesWillBeDestroyed()
{
    QFETCH(QString, how);
    Board board;
    board.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&board.window));
    QSignalSpy ending(&board.window, &BoardWindow::WillBeDestroyed);
    FrameButton *close = board.frame->closeButton();
    if (how == QLatin1String("esc")) {
        QTest::keyClick(&board.window, Qt::Key_Escape);
    } else if (how == QLatin1String("button")) {
        QTest::mouseClick(close, Qt::LeftButton);
    } else {
        int raisedInside = -1;
        QTimer::singleShot(0, close, [&] {
            QTest::mouseClick(close, Qt::LeftButton);
            raisedInside = int(ending.count());
        });
        DelayWithEvents(30);
        QCOMPARE(raisedInside, 1);
    }
    QCOMPARE(ending.count(), 1);
    QVERIFY(!board.window.isVisible());
}

// Window settings: frameless, an ordinary Qt::Window, translucent background, empty title and
// opacity 1. The child's own cursor setting must be gone once the window is shown.
void TstFrame::windowSettings()
{
    BoardWindow window;
    auto *list = new QWidget(&window);
    list->setCursor(Qt::IBeamCursor);
    window.resize(kDesign);
    window.centreOnPrimaryScreen();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QVERIFY(window.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(window.windowType(), Qt::Window); // not a tool window: keeps its taskbar button
    QVERIFY(window.testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(window.windowTitle().isEmpty());
    QCOMPARE(window.windowOpacity(), 1.0);
    QVERIFY(!list->testAttribute(Qt::WA_SetCursor));
    // The offscreen screen is 800x800: (800 - 891) / 2 truncates to -45, not
    // -46, and nothing clamps the top into the screen.
    QCOMPARE(window.screen()->geometry(), QRect(0, 0, 800, 800));
    // x is (800 - 650) / 2 = 75.
    QCOMPARE(window.pos(), QPoint(75, -45));
}

QTEST_MAIN(TstFrame)
#include "tst_frame.moc"
