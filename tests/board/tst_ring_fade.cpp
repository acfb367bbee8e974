// The ring picture's fade-in, tick by tick on the virtual clock.
#include <QtTest>

#include <cstdint>
#include <limits>

#include "board_test_util.h"

using namespace testutil;

namespace {

// The operations of one tick that reads `from`, writes and reads back `to`.
QStringList tick(int from, int to, bool stops)
{
    // The trailing space lets a value be appended to give the same "read control property value"
    // line that describe produces.
    const QString read = QStringLiteral("read %1 %2 ").arg(QString::fromUtf8(names::kRingBox),
                                                           QString::fromUtf8(names::kOpacity));
    // A tick reads the current opacity, writes the new one and reads it back; the stopping tick
    // also sets the timer's period to 0.
    QStringList ops{read + QString::number(from), write(names::kRingBox, names::kOpacity, to),
                    read + QString::number(to)};
    if (stops)
        ops << write(names::kFadeTimer, names::kPeriod, 0);
    return ops;
}

// BeginRingFade's three writes, in order: opacity 0, ring shown, timer period 100.
const QStringList beginRingFade{
    write(names::kRingBox, names::kOpacity, 0),
    write(names::kRingBox, names::kVisible, 1),
    write(names::kFadeTimer, names::kPeriod, 100),
};

// Times of the ticks in the log: the first read of each.
QList<std::int64_t> tickTimes()
{
    QList<std::int64_t> times;
    // Each tick reads the opacity twice, before and after its write, so every second read,
    // starting at index 0, marks one tick's time.
    const auto reads = rec::ops("read", names::kRingBox, names::kOpacity);
    for (size_t i = 0; i < reads.size(); i += 2)
        times << reads[i].time;
    return times;
}

} // namespace

class TestRingFade : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { freshBoard(); }

    void uninterruptedFadeTakesElevenTicks();
    void fadeRestartedWhileRunningKeepsTheTimerPhase();
    void hiddenRingFinishesItsFadeDuringAWalk();
    void tickArithmetic_data();
    void tickArithmetic();
};

void TestRingFade::uninterruptedFadeTakesElevenTicks()
{
    // The start-up state: hidden, opacity 250, timer stopped.
    rec::setInt(names::kRingBox, names::kOpacity, 250);

    // BeginRingFade sets the opacity back to 0, so ticks count up from 0 and not from the 250 set
    // above.
    BeginRingFade();
    QCOMPARE(describe(rec::log()), beginRingFade);
    rec::clearLog();

    // 2000 ms would allow 20 ticks, but the fade stops itself on the eleventh, 250 to 275, the
    // first step to reach 255 or more.
    rec::runFor(2000);

    QStringList expected;
    for (int k = 1; k <= 11; ++k)
        expected << tick(25 * (k - 1), 25 * k, k == 11);
    QCOMPARE(describe(rec::log()), expected);

    QList<std::int64_t> expectedTimes;
    for (int k = 1; k <= 11; ++k)
        expectedTimes << 100 * k;
    QCOMPARE(tickTimes(), expectedTimes);
    QCOMPARE(rec::getInt(names::kRingBox, names::kOpacity), 275);
    QVERIFY(!rec::timerRunning(names::kFadeTimer));
}

void TestRingFade::fadeRestartedWhileRunningKeepsTheTimerPhase()
{
    BeginRingFade();
    rec::runFor(250); // ticks at 100 and 200
    // Two ticks of 25 each.
    QCOMPARE(rec::getInt(names::kRingBox, names::kOpacity), 50);
    rec::clearLog();

    // A second start resets the opacity to 0 but leaves the running timer's schedule as it was.
    BeginRingFade();
    QCOMPARE(describe(rec::log()), beginRingFade);
    QCOMPARE(rec::getInt(names::kRingBox, names::kOpacity), 0);
    rec::clearLog();

    rec::runFor(2000);

    // The running timer ticks on at 300, not at 350 as a restarted one would.
    QList<std::int64_t> expectedTimes;
    // Eleven ticks, 300 through 1300 ms.
    for (int k = 0; k < 11; ++k)
        expectedTimes << 300 + 100 * k;
    QCOMPARE(tickTimes(), expectedTimes);
    QStringList expected;
    for (int k = 1; k <= 11; ++k)
        expected << tick(25 * (k - 1), 25 * k, k == 11);
    QCOMPARE(describe(rec::log()), expected);
    QVERIFY(!rec::timerRunning(names::kFadeTimer));
}

void TestRingFade::hiddenRingFinishesItsFadeDuringAWalk()
{
    BeginRingFade();
    // Ticks at 100, 200 and 300 ms leave the opacity at 75.
    rec::runFor(320);
    rec::clearLog();

    ResetBoard();
    // The delay keeps the timer ticking, so the fade runs to its end while the ring is hidden.
    DelayWithEvents(3200); // as long as the shortest walk

    QCOMPARE(rec::getInt(names::kRingBox, names::kVisible), 0);
    QCOMPARE(rec::getInt(names::kRingBox, names::kOpacity), 275);
    QVERIFY(!rec::timerRunning(names::kFadeTimer));
    // Ticks 4 to 11 came while the ring was hidden, and nothing showed it.
    QCOMPARE(tickTimes().size(), 8);
    // The one visible write is ResetBoard's 0; no tick shows the ring again.
    QCOMPARE(rec::ops("write", names::kRingBox, names::kVisible).size(), size_t(1));
}

void TestRingFade::tickArithmetic_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("after");
    QTest::addColumn<bool>("stops");

    constexpr int max = std::numeric_limits<std::int32_t>::max();
    constexpr int min = std::numeric_limits<std::int32_t>::min();
    QTest::newRow("0 rises to 25") << 0 << 25 << false;
    QTest::newRow("225 to 250 runs on") << 225 << 250 << false;
    // Reaching exactly 255 is enough to stop.
    QTest::newRow("230 to exactly 255 stops") << 230 << 255 << true;
    QTest::newRow("250 to 275 stops") << 250 << 275 << true;
    QTest::newRow("negative -30 to -5 runs on") << -30 << -5 << false;
    QTest::newRow("lowest value rises by 25") << min << min + 25 << false;
    // 2147483672 keeps its low 32 bits and reads back negative.
    QTest::newRow("highest value wraps negative") << max << -2147483624 << false;
}

void TestRingFade::tickArithmetic()
{
    QFETCH(int, before);
    QFETCH(int, after);
    QFETCH(bool, stops);

    // Starts the timer so the stop check means something; the opacity is then overwritten with the
    // row's starting value.
    BeginRingFade();
    rec::setInt(names::kRingBox, names::kOpacity, before);
    rec::clearLog();

    // The tick handler is called directly, without moving the clock.
    FadeTimerTick();

    // The single opacity write, compared as decimal text.
    QCOMPARE(rec::ops("write", names::kRingBox, names::kOpacity).front().value, std::to_string(after));
    QCOMPARE(rec::timerRunning(names::kFadeTimer), !stops);
}

// No QApplication; the fade runs only on the recorder's virtual clock.
QTEST_APPLESS_MAIN(TestRingFade)
#include "tst_ring_fade.moc"
