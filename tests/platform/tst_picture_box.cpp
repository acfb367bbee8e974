// The picture box: opacity read back as written and drawn clamped, the
// picture written, replaced and removed with the box redrawn at once.
#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QResource>
#include <QScreen>
#include <QTest>

#include "picture_box.h"

namespace {

// Pictures are PNG bytes; the test makes its own.
QByteArray png(const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

QByteArray solidPng(const QColor &color, QSize size = QSize(8, 8))
{
    QImage image(size, QImage::Format_ARGB32);
    image.fill(color);
    return png(image);
}

QImage grabbed(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// The window's backing store: only what has been painted and flushed.
QImage onScreen(QWidget &window)
{
    return window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_ARGB32);
}

bool near(int actual, int expected) { return qAbs(actual - expected) <= 1; }

// An opaque black window holding one box at (10, 10).
struct Scene {
    QWidget window;
    PictureBox *box;
    Scene()
    {
        window.setAutoFillBackground(true);
        QPalette p = window.palette();
        p.setColor(QPalette::Window, Qt::black);
        window.setPalette(p);
        window.resize(120, 120);
        box = new PictureBox(&window);
        box->setGeometry(10, 10, 60, 40);
    }
    QRgb centre() { return onScreen(window).pixel(box->geometry().center()); }
};

} // namespace

class TestPictureBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void opacityReadsBackAndIsDrawnClamped_data();
    void opacityReadsBackAndIsDrawnClamped();
    void opacityWriteRedrawsAtOnce();
    void hidingAndShowingKeepOpacity();
    void pictureWriteReplacesAndRemovesAtOnce();
    void pictureKeepsItsOwnAlpha();
    void pictureIsStretchedIntoTheContentArea();
    void unknownResourceLeavesNoPicture();
    void builtInPictureLooksAsItsCopy_data();
    void builtInPictureLooksAsItsCopy();
};

void TestPictureBox::opacityReadsBackAndIsDrawnClamped_data()
{
    QTest::addColumn<int>("opacity");
    QTest::addColumn<int>("drawnAlpha");
    QTest::newRow("0 is fully transparent") << 0 << 0;
    QTest::newRow("250 as it stands") << 250 << 250;
    QTest::newRow("255 fully opaque") << 255 << 255;
    QTest::newRow("275 reads 275, draws 255") << 275 << 255;
    QTest::newRow("-1 reads -1, draws 0") << -1 << 0;
}

void TestPictureBox::opacityReadsBackAndIsDrawnClamped()
{
    QFETCH(int, opacity);
    QFETCH(int, drawnAlpha);
    PictureBox box;
    box.resize(40, 40);
    box.setPicture(solidPng(Qt::red));
    box.setOpacity(opacity);
    QCOMPARE(box.opacity(), opacity);
    QCOMPARE(box.property("Opacity").toInt(), opacity);
    const QRgb centre = grabbed(box).pixel(20, 20);
    QVERIFY2(near(qAlpha(centre), drawnAlpha), qPrintable(QString::number(qAlpha(centre))));
}

void TestPictureBox::opacityWriteRedrawsAtOnce()
{
    Scene scene;
    scene.box->setPicture(solidPng(Qt::red));
    scene.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
    QTRY_VERIFY(near(qRed(scene.centre()), 255));

    // No event is processed between a write and the look at the screen.
    scene.box->setOpacity(100);
    QVERIFY(near(qRed(scene.centre()), 100));
    scene.box->setOpacity(0);
    QCOMPARE(qRed(scene.centre()), 0);
    scene.box->setOpacity(275);
    QVERIFY(near(qRed(scene.centre()), 255));
}

void TestPictureBox::hidingAndShowingKeepOpacity()
{
    Scene scene;
    scene.window.show();
    scene.box->setOpacity(275);
    scene.box->setVisibleFlag(false);
    QVERIFY(!scene.box->isVisibleFlag());
    QCOMPARE(scene.box->opacity(), 275);
    scene.box->setOpacity(50); // a hidden box takes writes too
    scene.box->setVisibleFlag(true);
    QVERIFY(scene.box->isVisibleFlag());
    QCOMPARE(scene.box->opacity(), 50);
}

void TestPictureBox::pictureWriteReplacesAndRemovesAtOnce()
{
    Scene scene;
    scene.window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&scene.window));
    QCoreApplication::processEvents();
    const QRgb empty = scene.centre(); // the bare skin panel

    scene.box->setPicture(solidPng(Qt::red));
    QCOMPARE(scene.centre(), qRgb(255, 0, 0));
    scene.box->setPicture(solidPng(Qt::blue));
    QCOMPARE(scene.centre(), qRgb(0, 0, 255));
    scene.box->setPicture(QByteArray());
    QVERIFY(scene.box->picture().isEmpty());
    QCOMPARE(scene.centre(), empty);

    // Back to pictures the box has drawn before, as the seal box does from
    // one reading to the next.
    scene.box->setPicture(solidPng(Qt::red));
    QCOMPARE(scene.centre(), qRgb(255, 0, 0));
    scene.box->setPicture(QByteArray());
    QCOMPARE(scene.centre(), empty);
    scene.box->setPicture(solidPng(Qt::blue));
    QCOMPARE(scene.centre(), qRgb(0, 0, 255));
}

void TestPictureBox::pictureKeepsItsOwnAlpha()
{
    PictureBox box;
    box.resize(40, 40);
    // The skin panel, where it is built in, lies under the picture.
    const qreal panel = qAlpha(grabbed(box).pixel(20, 20)) / 255.0;
    box.setPicture(solidPng(QColor(0, 255, 0, 128)));
    const qreal picture = 128 / 255.0;
    const int expected = qRound(255 * (picture + panel * (1 - picture)));
    QVERIFY(near(qAlpha(grabbed(box).pixel(20, 20)), expected));
    // The box's constant alpha applies on top of the picture's own.
    box.setOpacity(250);
    QVERIFY(near(qAlpha(grabbed(box).pixel(20, 20)), qRound(expected * 250 / 255.0)));
}

void TestPictureBox::pictureIsStretchedIntoTheContentArea()
{
    // Four coloured quarters; a 60 x 40 box stretches them without keeping
    // the square's aspect, inside the panel's 1-pixel border.
    QImage quarters(20, 20, QImage::Format_ARGB32);
    QPainter painter(&quarters);
    painter.fillRect(0, 0, 10, 10, Qt::red);
    painter.fillRect(10, 0, 10, 10, Qt::green);
    painter.fillRect(0, 10, 10, 10, Qt::blue);
    painter.fillRect(10, 10, 10, 10, Qt::yellow);
    painter.end();

    PictureBox box;
    box.resize(60, 40);
    box.setDisplayMode(1);
    box.setPicture(png(quarters));
    const QImage image = grabbed(box);
    QCOMPARE(image.pixel(1, 1), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(58, 1), qRgb(0, 255, 0));
    QCOMPARE(image.pixel(1, 38), qRgb(0, 0, 255));
    QCOMPARE(image.pixel(58, 38), qRgb(255, 255, 0));
    QCOMPARE(image.pixel(27, 17), qRgb(255, 0, 0));
    QCOMPARE(image.pixel(32, 22), qRgb(255, 255, 0));
}

void TestPictureBox::unknownResourceLeavesNoPicture()
{
    PictureBox box;
    box.resize(40, 40);
    box.setPicture(solidPng(Qt::red));
    box.setPictureResource(QStringLiteral(":/no/such/picture.png"));
    QCOMPARE(box.pictureResource(), QStringLiteral(":/no/such/picture.png"));
    QVERIFY(box.picture().isEmpty());
    const QRgb bare = grabbed(box).pixel(20, 20);
    QVERIFY(qAlpha(bare) == 0 || qRed(bare) - qBlue(bare) < 10);
}

void TestPictureBox::builtInPictureLooksAsItsCopy_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("box");
    QTest::newRow("seal in the seal box") << ":/pictures/seal-2.png" << QSize(250, 250);
    QTest::newRow("ring in the ring box") << ":/pictures/ring.png" << QSize(300, 300);
    QTest::newRow("seal in a box of another size") << ":/pictures/seal-1.png" << QSize(120, 90);
}

// A built-in picture, read in place, is drawn from its ready-made form where
// there is one; a copy of its bytes is decoded. Both look the same.
void TestPictureBox::builtInPictureLooksAsItsCopy()
{
    QFETCH(QString, picture);
    QFETCH(QSize, box);
    const QResource resource(picture);
    QVERIFY(resource.isValid());
    const QByteArray inPlace =
        QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
    const QByteArray copy(inPlace.constData(), inPlace.size());

    PictureBox builtIn, copied;
    for (PictureBox *b : {&builtIn, &copied})
        b->resize(box);
    builtIn.setPicture(inPlace);
    copied.setPicture(copy);
    QCOMPARE(grabbed(builtIn), grabbed(copied));
}

QTEST_MAIN(TestPictureBox)
#include "tst_picture_box.moc"
