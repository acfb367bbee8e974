// The wait that keeps dispatching window messages: its length (lower bounds
// only), what it dispatches, nesting, and the quit request it leaves alone.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "picture_button.h"
#include "runtime.h"
#include "timer_control.h"

namespace {

// Receives posted events and reports each one.
class Receiver : public QObject {
    Q_OBJECT
public:
    // The only event type Receiver counts; events of any other type go to QObject::event.
    static constexpr QEvent::Type kType = QEvent::User;
Q_SIGNALS:
    void received();

protected:
    bool event(QEvent *event) override
    {
        if (event->type() != kType)
            return QObject::event(event);
        Q_EMIT received();
        return true;
    }
};

// The event is only queued. It reaches the receiver only when something processes events, which is
// what the delay tests rely on.
void post(QObject *receiver) { QCoreApplication::postEvent(receiver, new QEvent(Receiver::kType)); }

// Queues a left press and release at the centre of target, so the click happens only if the wait
// dispatches posted events.
void postClick(QWidget *target)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    const QPointF global = target->mapToGlobal(at);
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                        Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(target, new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                        Qt::NoButton, Qt::NoModifier));
}

} // namespace

class TestDelay : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void nothingToWaitReturnsAtOnce_data();
    void nothingToWaitReturnsAtOnce();
    void lastsAtLeastItsCount_data();
    void lastsAtLeastItsCount();
    void dispatchesTimerTicks();
    void dispatchesAClick_data();
    void dispatchesAClick();
    void waitsNest();
    void runOutWaitDispatchesWhatIsPendingAfterTheHandler();
    void quitDoesNotEndTheWait();
};

void TestDelay::nothingToWaitReturnsAtOnce_data()
{
    QTest::addColumn<int>("ms");
    QTest::newRow("0") << 0;
    QTest::newRow("-5") << -5;
}

// A zero-interval timer and a posted event are both pending before the call. A wait of 0 or -5 ms
// must return without dispatching either of them. The still-queued event is removed before the
// receiver goes out of scope.
void TestDelay::nothingToWaitReturnsAtOnce()
{
    QFETCH(int, ms);
    Receiver receiver;
    QSignalSpy received(&receiver, &Receiver::received);
    QTimer due;
    QSignalSpy fired(&due, &QTimer::timeout);
    due.start(0);
    post(&receiver);

    DelayWithEvents(ms);
    QCOMPARE(received.count(), 0);
    QCOMPARE(fired.count(), 0);
    QCoreApplication::removePostedEvents(&receiver);
}

void TestDelay::lastsAtLeastItsCount_data()
{
    QTest::addColumn<int>("ms");
    QTest::newRow("1 ms") << 1;
    QTest::newRow("30 ms") << 30;
    QTest::newRow("200 ms, as a lit palace") << 200;
}

// Only a lower bound is checked, measured with TickCount around the call, because the wait may run
// longer.
void TestDelay::lastsAtLeastItsCount()
{
    QFETCH(int, ms);
    const std::int64_t start = TickCount();
    DelayWithEvents(ms);
    QVERIFY(TickCount() - start >= ms);
}

// A 10 ms timer inside a 100 ms wait. At least one tick is required rather than ten, because timer
// delivery is not exact.
void TestDelay::dispatchesTimerTicks()
{
    TimerControl timer;
    QSignalSpy ticks(&timer, &TimerControl::Tick);
    timer.setPeriod(10);
    DelayWithEvents(100);
    QVERIFY(ticks.count() >= 1);
}

void TestDelay::dispatchesAClick_data()
{
    QTest::addColumn<bool>("posted");
    QTest::newRow("posted press and release") << true;
    QTest::newRow("sent from a timer inside the wait") << false;
}

// Two paths are checked. In one, a press and release are queued before the wait. In the other, a
// timer fires 5 ms into the 50 ms wait and sends the click directly. Either way exactly one
// Clicked must come out of the wait.
void TestDelay::dispatchesAClick()
{
    QFETCH(bool, posted);
    PictureButton button;
    button.resize(130, 130);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy clicked(&button, &PictureButton::Clicked);
    if (posted)
        postClick(&button);
    else
        QTimer::singleShot(5, &button, [&button] { QTest::mouseClick(&button, Qt::LeftButton); });
    DelayWithEvents(50);
    QCOMPARE(clicked.count(), 1);
}

// Trace: the outer 10 ms wait dispatches the 0 ms timer, whose handler waits 60 ms. The outer call
// can only return after that handler returns. So the outer wait takes at least 60 ms, not 10.
void TestDelay::waitsNest()
{
    std::int64_t innerStart = -1, innerEnd = -1;
    QTimer::singleShot(0, this, [&] {
        innerStart = TickCount();
        DelayWithEvents(60);
        innerEnd = TickCount();
    });
    const std::int64_t start = TickCount();
    DelayWithEvents(10);
    const std::int64_t end = TickCount();
    QVERIFY(innerStart >= 0);
    QVERIFY(innerEnd - innerStart >= 60);
    // The outer wait could only end once the handler inside it had returned.
    QVERIFY(end >= innerEnd);
    QVERIFY(end - start >= 60);
}

// The handler waits 40 ms, outliving the outer 10 ms wait, and then posts an event. A count of 1
// shows that the outer wait still dispatched that event before returning.
void TestDelay::runOutWaitDispatchesWhatIsPendingAfterTheHandler()
{
    Receiver receiver;
    QSignalSpy received(&receiver, &Receiver::received);
    QTimer::singleShot(0, this, [&] {
        DelayWithEvents(40); // outlives the outer wait
        post(&receiver);
    });
    DelayWithEvents(10);
    QCOMPARE(received.count(), 1);
}

// The quit is queued from inside a handler running in exec and is dispatched by the 80 ms wait.
// The wait must run its full length anyway. exec then returns because the quit was delivered. On
// failure the measured time is printed.
void TestDelay::quitDoesNotEndTheWait()
{
    // Inside the message loop, as the board's handlers run.
    std::int64_t waited = -1;
    QTimer::singleShot(0, this, [&] {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        const std::int64_t start = TickCount();
        DelayWithEvents(80);
        waited = TickCount() - start;
    });
    QCoreApplication::exec();
    QVERIFY2(waited >= 80, qPrintable(QString::number(waited)));
}

QTEST_MAIN(TestDelay)
#include "tst_delay.moc"
