// The picture button: clicked by a left press released over it and by
// nothing else; entered and left by the pointer; picture laid out above the
// caption and redrawn at once when its size is written.
#include <QBuffer>
#include <QFont>
#include <QKeyEvent>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include "fonts.h"
#include "picture_button.h"

namespace {

// The button's place in window coordinates. Every press point, pixel probe and expected picture
// rectangle below is measured from it, so changing it moves all of them together.
const QRect kButtonPlace(50, 40, 130, 130);

// Encodes an image of one colour as PNG bytes in memory, the form setPicture takes here.
QByteArray solidPng(const QColor &color, QSize size)
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Reads what the screen actually shows for the window, not a fresh render. The conversion to
// ARGB32 makes pixel() values comparable with the colour tests.
QImage onScreen(QWidget &window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Accepts the test picture's green with some slack for smoothing. The black background and the
// blue caption both fail it.
bool isPicture(QRgb pixel) { return qGreen(pixel) > 200 && qRed(pixel) < 60 && qBlue(pixel) < 60; }

// The window around the button; reports the keys that reach it.
class Window : public QWidget {
    Q_OBJECT
public:
    // A child of the window, so it goes when each test's stack-built Window goes.
    PictureButton *button;
    Window()
    {
        // The black fill keeps the background from passing as picture green or caption blue in the
        // pixel scans.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::black);
        setPalette(p);
        resize(260, 220);
        button = new PictureButton(this);
        button->setGeometry(kButtonPlace);
        QFont font(QStringLiteral("宋体"));
        font.setBold(true);
        button->setFont(font);
        // pictureCentredAboveTheCaption takes the caption height from this font through
        // QFontMetrics, so its layout expectation follows whatever font this resolves to.
        button->setFontPixelSize(18);
        button->setTextColor(QColor(0, 96, 192));
        button->setCaption(QStringLiteral("衡枢启卜"));
        // The picture's own 231 by 230 size differs from the 90 by 90 written next. The
        // bounding-box check therefore only passes if the button draws it at the written size.
        button->setPicture(solidPng(Qt::green, QSize(231, 230)));
        button->setPictureWidth(90);
        button->setPictureHeight(90);
    }
Q_SIGNALS:
    void keyReached(int key);

protected:
    // Emits every key press that propagates up to the window. This is how the key tests see that
    // the button let the key through.
    void keyPressEvent(QKeyEvent *event) override { Q_EMIT keyReached(event->key()); }
};

} // namespace

class TestPictureButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void mouseClicks_data();
    void mouseClicks();
    void keysNeverClickAndReachTheWindow_data();
    void keysNeverClickAndReachTheWindow();
    void enterAndLeave();
    void pictureCentredAboveTheCaption();
    void pictureSizeWriteRedrawsAtOnce();
    void captionIsOnTheButtonForScreenReaders();
};

void TestPictureButton::initTestCase()
{
    // Runs once before the first test function, so before any Window is constructed.
    mapFontFamilies();
}

void TestPictureButton::mouseClicks_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QPoint>("pressAt");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("clicks");
    const QPoint on = kButtonPlace.center();
    // Two pixels inside the button's top-left corner, so still on the button.
    const QPoint onEdge = kButtonPlace.topLeft() + QPoint(2, 2);
    // Lies on the window outside the button, which starts at (50, 40).
    const QPoint off(10, 10);
    QTest::newRow("left pressed and released on it") << Qt::LeftButton << on << on << 1;
    QTest::newRow("left released elsewhere on it") << Qt::LeftButton << on << onEdge << 1;
    QTest::newRow("left pressed on it, released outside") << Qt::LeftButton << on << off << 0;
    QTest::newRow("left pressed outside, released on it") << Qt::LeftButton << off << on << 0;
    // Right and middle presses must give no click, even when pressed and released over the button.
    QTest::newRow("right button") << Qt::RightButton << on << on << 0;
    QTest::newRow("middle button") << Qt::MiddleButton << on << on << 0;
}

void TestPictureButton::mouseClicks()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QPoint, pressAt);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, clicks);
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Created after exposure, so only this row's press and release are counted.
    QSignalSpy clicked(window.button, &PictureButton::Clicked);

    // Through the window, so that Qt routes the release as for a user.
    QWindow *handle = window.windowHandle();
    // Moving there first lets Qt deliver enter and hover to whatever lies under pressAt before the
    // press.
    QTest::mouseMove(handle, pressAt);
    QTest::mousePress(handle, button, {}, pressAt);
    QTest::mouseMove(handle, releaseAt);
    QTest::mouseRelease(handle, button, {}, releaseAt);
    // Only the rows with a left press and release both on the button expect 1.
    QCOMPARE(clicked.count(), clicks);
}

void TestPictureButton::keysNeverClickAndReachTheWindow_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Space") << Qt::Key_Space;
    QTest::newRow("Enter") << Qt::Key_Enter;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Select") << Qt::Key_Select;
    QTest::newRow("Esc") << Qt::Key_Escape;
    QTest::newRow("a letter") << Qt::Key_A;
}

void TestPictureButton::keysNeverClickAndReachTheWindow()
{
    QFETCH(Qt::Key, key);
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Focus as a click leaves it.
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, kButtonPlace.center());
    // Ensures the button holds focus even if the click gave it none.
    window.button->setFocus();
    // Created after the focusing click, so that click's own signals are not counted.
    QSignalSpy clicked(window.button, &PictureButton::Clicked);
    // Qt's own clicked is checked too, because a QAbstractButton clicks on Space by default.
    QSignalSpy qtClicked(window.button, &QAbstractButton::clicked);
    QSignalSpy reached(&window, &Window::keyReached);

    // keyClick sends the press and release straight to the button. The window sees the key only if
    // the button ignores the press and it propagates to the parent.
    QTest::keyClick(window.button, key);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(qtClicked.count(), 0);
    QVERIFY(!window.button->isDown());
    // Exactly one report, for the press, since Window reacts only in keyPressEvent.
    QCOMPARE(reached.count(), 1);
    QCOMPARE(reached.at(0).at(0).toInt(), int(key));
}

void TestPictureButton::enterAndLeave()
{
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QSignalSpy entered(window.button, &PictureButton::MouseEntered);
    QSignalSpy left(window.button, &PictureButton::MouseLeft);
    QWindow *handle = window.windowHandle();

    QTest::mouseMove(handle, QPoint(10, 10));
    QCOMPARE(entered.count(), 0);
    QTest::mouseMove(handle, kButtonPlace.topLeft() + QPoint(5, 7));
    QTRY_COMPARE(entered.count(), 1);
    // The entry point is reported relative to the button: a move to its top-left plus (5, 7) gives
    // 5 and 7.
    QCOMPARE(entered.at(0).at(0).toInt(), 5);
    QCOMPARE(entered.at(0).at(1).toInt(), 7);
    QTest::mouseMove(handle, kButtonPlace.center());
    // Moving within the button must not enter again.
    QCOMPARE(entered.count(), 1);
    QCOMPARE(left.count(), 0);

    // Off to another part of the window.
    QTest::mouseMove(handle, QPoint(10, 10));
    QTRY_COMPARE(left.count(), 1);

    // Out of the window, straight from the button.
    QTest::mouseMove(handle, kButtonPlace.center());
    QTRY_COMPARE(entered.count(), 2);
    QEvent leaveWindow(QEvent::Leave);
    // A Leave sent to the window handle stands for the pointer leaving the window. The button must
    // report MouseLeft from it without any move off the button.
    QCoreApplication::sendEvent(handle, &leaveWindow); // as the window system reports it
    QTRY_COMPARE(left.count(), 2);
    QCOMPARE(entered.count(), 2);
}

void TestPictureButton::pictureCentredAboveTheCaption()
{
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage image = onScreen(window);
    // Starts as a null rectangle; the first matching pixel's rectangle replaces it, and each later
    // one widens it.
    QRect picture;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isPicture(image.pixel(x, y)))
                picture |= QRect(x, y, 1, 1);
    const int captionHeight = QFontMetrics(window.button->font()).height();
    // Centres the picture, the 3-pixel gap and one caption line vertically. With a caption height
    // of 20, top = (130 - 113) / 2 = 8 by integer division.
    const int top = (kButtonPlace.height() - (90 + 3 + captionHeight)) / 2;
    // The offset 20 is (130 - 90) / 2, the picture centred across the button's width.
    QCOMPARE(picture, QRect(kButtonPlace.x() + 20, kButtonPlace.y() + top, 90, 90));
    // The caption's blue lies below the picture and the 3-pixel gap.
    int captionTop = -1;
    // Inside the skin's border, which may be blue itself.
    const QRect inside = kButtonPlace.adjusted(3, 3, -3, -3);
    // Finds the first row, top down, holding a caption-blue pixel. The break leaves only the inner
    // loop; the outer condition stops once captionTop is set.
    for (int y = inside.top(); y <= inside.bottom() && captionTop < 0; ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            if (qBlue(image.pixel(x, y)) > 100 && qRed(image.pixel(x, y)) < 60) {
                captionTop = y;
                break;
            }
    QVERIFY(captionTop >= picture.bottom() + 1 + 3);
    // The first blue row must also fall within the predicted caption line.
    QVERIFY(captionTop < kButtonPlace.y() + top + 90 + 3 + captionHeight);
}

void TestPictureButton::pictureSizeWriteRedrawsAtOnce()
{
    Window window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Just left of the 90-wide picture, inside the 100-wide one.
    const QPoint probe = kButtonPlace.topLeft() + QPoint(17, 65);
    // QTRY waits for the first paint. At width 90 the picture starts at column 20, so column 17
    // shows no picture yet.
    QTRY_VERIFY(!isPicture(onScreen(window).pixel(probe)));

    // No event is processed between a write and the look at the screen.
    window.button->setPictureWidth(100);
    // At width 100 the picture starts at (130 - 100) / 2 = 15, so column 17 is inside. The screen
    // is grabbed with no event processing in between, so setPictureWidth must repaint at once.
    QVERIFY(isPicture(onScreen(window).pixel(probe)));
    window.button->setPictureHeight(100);
    window.button->setPictureWidth(90);
    // Height 100 with width 90 puts column 17 outside again. This shows each dimension is kept and
    // applied on its own.
    QVERIFY(!isPicture(onScreen(window).pixel(probe)));
    QCOMPARE(window.button->pictureWidth(), 90);
    QCOMPARE(window.button->pictureHeight(), 100);
}

void TestPictureButton::captionIsOnTheButtonForScreenReaders()
{
    // Built without a window or show; only the text property is under test.
    PictureButton button;
    button.setCaption(QStringLiteral("衡枢启卜"));
    // setCaption must also set QAbstractButton's text(), which Qt's accessibility reports for a
    // button.
    QCOMPARE(button.text(), QStringLiteral("衡枢启卜"));
}

// Creates the application that widgets need and runs each private slot in declaration order.
QTEST_MAIN(TestPictureButton)
#include "tst_picture_button.moc"
