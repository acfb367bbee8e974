// The timer control's Period rules. Times are only ever lower bounds; what
// happens first is told by a witness timer started at a known moment.
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

#include "timer_control.h"

namespace {

// A precise single-shot timer to order events against.
struct Witness {
    QTimer timer;
    QSignalSpy fired{&timer, &QTimer::timeout};
    explicit Witness(int ms)
    {
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        timer.start(ms);
    }
};

} // namespace

class TestTimerControl : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsStopped();
    void firstTickOnePeriodAfterTheWrite();
    void differentValueRestarts();
    void sameValueKeepsThePhase();
    void stops_data();
    void stops();
};

void TestTimerControl::startsStopped()
{
    TimerControl timer;
    QCOMPARE(timer.period(), 0);
    QSignalSpy ticks(&timer, &TimerControl::Tick);
    Witness later(60);
    QTRY_COMPARE(later.fired.count(), 1);
    QCOMPARE(ticks.count(), 0);
    QVERIFY(timer.isHidden());
}

void TestTimerControl::firstTickOnePeriodAfterTheWrite()
{
    TimerControl timer;
    QSignalSpy ticks(&timer, &TimerControl::Tick);
    QElapsedTimer clock;
    qint64 firstTickAt = -1;
    connect(&timer, &TimerControl::Tick, this, [&] {
        if (firstTickAt < 0)
            firstTickAt = clock.elapsed();
    });
    clock.start();
    timer.setPeriod(40);
    QCOMPARE(timer.period(), 40);
    QTRY_VERIFY(ticks.count() >= 3);
    QVERIFY2(firstTickAt >= 40, qPrintable(QString::number(firstTickAt)));
}

// The period is rewritten from a witness's own slot, so the moment of the
// write is fixed against the timer's due time even on a busy machine: Qt
// fires timers that are due together in the order they fell due.
void TestTimerControl::differentValueRestarts()
{
    TimerControl timer;
    QSignalSpy ticks(&timer, &TimerControl::Tick);
    timer.setPeriod(100);

    // At 60 ms the period changes: the timer starts over, so its first tick
    // comes a whole new period later, after a 150 ms witness started with
    // it, not at the old timer's 100 ms mark.
    QElapsedTimer clock;
    int ticksAtRewrite = -1;
    std::unique_ptr<Witness> after;
    Witness rewrite(60);
    connect(&rewrite.timer, &QTimer::timeout, this, [&] {
        ticksAtRewrite = int(ticks.count());
        clock.start();
        timer.setPeriod(200);
        after = std::make_unique<Witness>(150);
    });
    qint64 tickAt = -1;
    bool witnessFirst = false;
    connect(&timer, &TimerControl::Tick, this, [&] {
        if (tickAt < 0) {
            tickAt = clock.elapsed();
            witnessFirst = after && after->fired.count() == 1;
        }
    });
    QTRY_VERIFY(ticks.count() >= 1);
    QCOMPARE(ticksAtRewrite, 0);
    QVERIFY(witnessFirst);
    QVERIFY2(tickAt >= 200, qPrintable(QString::number(tickAt)));
}

void TestTimerControl::sameValueKeepsThePhase()
{
    TimerControl timer;
    QSignalSpy ticks(&timer, &TimerControl::Tick);
    timer.setPeriod(100);

    // Rewritten at 60 ms with its own value: not restarted, so the tick due
    // at 100 ms comes before a witness that a restarted timer would tick
    // beside (at 160 ms).
    std::unique_ptr<Witness> restarted;
    Witness rewrite(60);
    connect(&rewrite.timer, &QTimer::timeout, this, [&] {
        timer.setPeriod(100);
        restarted = std::make_unique<Witness>(100);
    });
    bool tickFirst = false;
    connect(&timer, &TimerControl::Tick, this, [&] {
        if (ticks.count() == 1)
            tickFirst = restarted && restarted->fired.count() == 0;
    });
    QTRY_VERIFY(ticks.count() >= 1);
    QVERIFY(tickFirst);
}

void TestTimerControl::stops_data()
{
    QTest::addColumn<int>("stopValue");
    QTest::newRow("0 stops") << 0;
    QTest::newRow("negative stops") << -5;
}

void TestTimerControl::stops()
{
    QFETCH(int, stopValue);
    TimerControl timer;
    QSignalSpy ticks(&timer, &TimerControl::Tick);
    timer.setPeriod(10);
    QTRY_VERIFY(ticks.count() >= 1);
    timer.setPeriod(stopValue);
    QCOMPARE(timer.period(), stopValue);
    const int before = ticks.count();
    Witness later(80);
    QTRY_COMPARE(later.fired.count(), 1);
    QCOMPARE(ticks.count(), before);

    // Writing the stop value again changes nothing either.
    timer.setPeriod(stopValue);
    Witness again(40);
    QTRY_COMPARE(again.fired.count(), 1);
    QCOMPARE(ticks.count(), before);
}

QTEST_MAIN(TestTimerControl)
#include "tst_timer_control.moc"
