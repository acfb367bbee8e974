// The reckoning walk: its steps, timing and result, nested walks and a close
// in the middle of one, all on the virtual clock.
#include <QtTest>

#include <algorithm>
#include <map>
#include <set>

#include "board_test_util.h"
#include "tables/palace_names.h"
#include "tables/start_button.h"

using namespace testutil;

namespace {

int palaceOfLabel(const std::string &label)
{
    for (int k = 0; k < kPalaceCount; ++k) {
        if (label == names::kPalaceLabels[k])
            return k + 1;
    }
    return 0;
}

// The branches written into palace labels, in order (marks included).
QString litPalaces()
{
    QString lit;
    for (const rec::Op &op : rec::ops("write", {}, names::kCaption)) {
        if (palaceOfLabel(op.control) != 0 && !op.value.empty())
            lit += QString::fromStdString(op.value);
    }
    return lit;
}

std::set<int> palacesLitNow()
{
    std::set<int> lit;
    for (int k = 1; k <= kPalaceCount; ++k) {
        if (!rec::getText(names::kPalaceLabels[k - 1], names::kCaption).empty())
            lit.insert(k);
    }
    return lit;
}

std::vector<std::string> values(const std::vector<rec::Op> &ops)
{
    std::vector<std::string> out;
    for (const rec::Op &op : ops)
        out.push_back(op.value);
    return out;
}

void press()
{
    rec::raise(names::kStartButton, names::kClicked);
}

// Presses once at 0 and then every 100 ms during the newest walk's first
// lit palace; returns how many walks began.
int walksBegunByNestedPresses(int furtherPresses)
{
    chosenMonth = 1;
    chosenDay = 1;
    chosenHour = 1;
    for (int i = 1; i <= furtherPresses; ++i)
        rec::at(100 * i, press);
    press();
    const auto seals = values(rec::ops("write", names::kSealBox, names::kPicture));
    return int(std::count(seals.begin(), seals.end(), "picture:none")); // one per ResetBoard
}

} // namespace

class TestReckoning : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() { freshBoard(); }

    void closedFormOverEveryInput();
    void workedExamples_data();
    void workedExamples();
    void pressDuringWalkNestsAWholeWalk();
    void questionIsReadWhenTheWalkEnds();
    void pressBeyondTheDepthBoundStartsNothing();
    void closeInNestedWalkEndsEverything();
};

void TestReckoning::closedFormOverEveryInput()
{
    // By H, the end of the double-hour walk: the class and the final palace.
    const int classByH[12] = {1, 3, 2, 1, 3, 2, 1, 3, 2, 1, 3, 2};
    const int finalByH[12] = {7, 10, 10, 10, 1, 1, 1, 4, 4, 4, 7, 7};
    const int startOfMonth[12] = {2, 1, 12, 11, 10, 11, 12, 1, 2, 3, 4, 3};

    std::map<std::pair<int, int>, int> pairs;
    std::map<std::string, int> headers;
    for (int m = 1; m <= 12; ++m) {
        for (int d = 1; d <= 31; ++d) {
            for (int h = 1; h <= 12; ++h) {
                rec::clearLog();
                const std::int64_t start = rec::now();
                const int answerClass = RunReckoning(m, d, h);
                const std::int64_t waited = rec::now() - start;

                const int H = ((startOfMonth[m - 1] + m + d + h - 4) % 12) + 1;
                const int expectedClass = classByH[H - 1];
                const std::set<int> expectedLit{finalByH[H - 1]};
                const std::int64_t expectedWait = 250 * (m + d + h + expectedClass + 7) - 50;
                if (answerClass != expectedClass || palacesLitNow() != expectedLit || waited != expectedWait)
                    QFAIL(qPrintable(QStringLiteral("month %1 day %2 hour %3: class %4, waited %5")
                                         .arg(m).arg(d).arg(h).arg(answerClass).arg(waited)));
                ++pairs[{answerClass, finalByH[H - 1]}];
                ++headers[rec::getText(names::kHeaderLabel, names::kCaption)];
            }
        }
    }
    QCOMPARE(pairs.size(), size_t(12));
    QCOMPARE(headers.size(), size_t(12));
    for (const auto &[pair, count] : pairs)
        QCOMPARE(count, 372);
    for (const auto &[header, count] : headers)
        QCOMPARE(count, 372);
}

void TestReckoning::workedExamples_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<QString>("lit"); // every step's palace, the final one last
    QTest::addColumn<int>("answerClass");
    QTest::addColumn<QString>("header");
    QTest::addColumn<int>("waited");

    QTest::newRow("正月 初一 子时: stops at step 10 on 酉")
        << 1 << 1 << 1 << QStringLiteral("丑" "丑" "丑" "子丑寅卯辰巳午未申酉") << 3
        << QStringLiteral("大吉 落在酉宫（西方） 天罡加季 卦象") << 3200;
    QTest::newRow("正月 初一 亥时: stops at step 8 on 午")
        << 1 << 1 << 12 << QStringLiteral("丑" "丑" "丑寅卯辰巳午未申酉戌亥子" "亥子丑寅卯辰巳午") << 1
        << QStringLiteral("登明 落在午宫（南方） 天罡加孟 卦象") << 5450;
    QTest::newRow("腊月 卅一 亥时: the longest walk")
        << 12 << 31 << 12
        << QStringLiteral("寅卯辰巳午未申酉戌亥子丑"
                          "丑寅卯辰巳午未申酉戌亥子丑寅卯辰巳午未申酉戌亥子丑寅卯辰巳午未"
                          "未申酉戌亥子丑寅卯辰巳午"
                          "巳午未申酉戌亥子")
        << 1 << QStringLiteral("登明 落在子宫（北方） 天罡加孟 卦象") << 15700;
}

void TestReckoning::workedExamples()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(QString, lit);
    QFETCH(int, answerClass);
    QFETCH(QString, header);
    QFETCH(int, waited);

    ResetBoard();
    const QStringList reset = describe(rec::log());
    rec::clearLog();

    QCOMPARE(RunReckoning(month, day, hour), answerClass);
    const std::vector<rec::Op> log = rec::log();
    QCOMPARE(rec::now(), std::int64_t(waited));

    // Cleared first.
    QCOMPARE(describe(log).mid(0, reset.size()), reset);

    // Each step: lit, 200 ms, dark, 50 ms; no pause after the stopping step,
    // whose palace is marked at once.
    QStringList steps;
    for (int i = 0; i < lit.size(); ++i) {
        const int palace = QStringLiteral("子丑寅卯辰巳午未申酉戌亥").indexOf(lit.at(i)) + 1;
        const char *label = names::kPalaceLabels[palace - 1];
        steps << write(label, names::kCaption, lit.mid(i, 1)) << delay(200) << clear(label);
        if (i + 1 < lit.size())
            steps << delay(50);
        else
            steps << write(label, names::kCaption, lit.mid(i, 1));
    }
    QStringList walked;
    for (const rec::Op &op : log) {
        if (op.kind == "delay" || (op.kind == "write" && palaceOfLabel(op.control) != 0))
            walked << describe(op);
    }
    QCOMPARE(walked.mid(kPalaceCount), steps); // after ResetBoard's twelve

    // Then the seal, the header and the fade, and nothing waits any more.
    const QStringList all = describe(log);
    const int mark = int(all.lastIndexOf(steps.last()));
    const QString seal = QStringLiteral("picture::/pictures/seal-%1.png").arg(answerClass);
    const QStringList reading{write(names::kSealBox, names::kPicture, seal),
                              write(names::kHeaderLabel, names::kCaption, header),
                              write(names::kRingBox, names::kOpacity, 0),
                              write(names::kRingBox, names::kVisible, 1),
                              write(names::kFadeTimer, names::kPeriod, 100)};
    QCOMPARE(all.mid(mark + 1, reading.size()), reading);

    // Whatever the verse adds comes last.
    rec::clearLog();
    ShowVerse();
    QCOMPARE(all.mid(mark + 1 + reading.size()), describe(rec::log()));
}

void TestReckoning::pressDuringWalkNestsAWholeWalk()
{
    chosenMonth = 1;
    chosenDay = 1;
    chosenHour = 1;
    // At 2.6 s the first walk has 未 (its step 11) lit; the nested walk, with
    // 亥时 chosen meanwhile, ends on 午, which the first walk never lights again.
    rec::at(2600, [] {
        chosenHour = 12;
        press();
    });
    press();

    // The nested walk's 5,450 ms replace the last 100 ms of the interrupted wait.
    QCOMPARE(rec::now(), std::int64_t(3200 + 5450 - 100));
    QCOMPARE(litPalaces(), QStringLiteral("丑丑丑子丑寅卯辰巳午未"
                                          "丑丑丑寅卯辰巳午未申酉戌亥子亥子丑寅卯辰巳午" "午"
                                          "申酉" "酉"));
    // The nested walk cleared the palace lit at the press; the first walk
    // darkens it again when its wait ends.
    std::vector<std::int64_t> cleared;
    for (const rec::Op &op : rec::ops("write", "标签EX8", names::kCaption)) {
        if (op.value.empty())
            cleared.push_back(op.time);
    }
    QVERIFY(std::count(cleared.begin(), cleared.end(), 2600) == 1);
    QVERIFY(std::count(cleared.begin(), cleared.end(), 2600 + 5450) == 1);

    // The nested reading first, the first walk's last: it stands.
    QCOMPARE(values(rec::ops("write", names::kHeaderLabel, names::kCaption)),
             (std::vector<std::string>{"登明 落在午宫（南方） 天罡加孟 卦象", "大吉 落在酉宫（西方） 天罡加季 卦象"}));
    QCOMPARE(values(rec::ops("write", names::kSealBox, names::kPicture)),
             (std::vector<std::string>{"picture:none", "picture:none", "picture::/pictures/seal-1.png",
                                       "picture::/pictures/seal-3.png"}));
    QCOMPARE(palacesLitNow(), (std::set<int>{7, 10}));
    QCOMPARE(rec::getInt(names::kRingBox, names::kVisible), 1);
    QCOMPARE(rec::getInt(names::kRingBox, names::kOpacity), 0);
}

void TestReckoning::questionIsReadWhenTheWalkEnds()
{
    rec::setInt(names::kQuestionList, names::kSelectedIndex, 3);
    rec::at(1000, [] { rec::pick(names::kQuestionList, 7); });

    RunReckoning(1, 1, 1);
    const QStringList all = describe(rec::log());

    // Nothing looks at the question list before the reading's fade has begun...
    const int fade = int(all.lastIndexOf(write(names::kFadeTimer, names::kPeriod, 100)));
    QVERIFY(fade > 0);
    for (const QString &line : all.mid(0, fade))
        QVERIFY2(!line.contains(QString::fromUtf8(names::kQuestionList)), qPrintable(line));

    // ...and then the verse is that of the question chosen during the walk,
    // exactly as showing the verse for question 7 does on its own.
    rec::clearLog();
    ShowVerse();
    QCOMPARE(all.mid(fade + 1), describe(rec::log()));
}

void TestReckoning::pressBeyondTheDepthBoundStartsNothing()
{
    const int begun = walksBegunByNestedPresses(kMaxNestedWalks);

    QCOMPARE(begun, kMaxNestedWalks);
    QCOMPARE(int(rec::ops("write", names::kHeaderLabel, names::kCaption).size()), kMaxNestedWalks);
    // The last press came while the deepest walk had its first palace lit;
    // it wrote nothing, not even the prompt.
    for (const rec::Op &op : rec::log())
        QVERIFY(op.time != 100 * kMaxNestedWalks);

    // Once the walks are over, a press starts a walk again.
    rec::clearLog();
    press();
    QCOMPARE(rec::ops("write", names::kHeaderLabel, names::kCaption).size(), size_t(1));
}

void TestReckoning::closeInNestedWalkEndsEverything()
{
    chosenMonth = 1;
    chosenDay = 1;
    chosenHour = 1;
    rec::at(1000, press);
    rec::at(2000, [] { rec::raise(names::kWindow, names::kWillBeDestroyed); });

    int code = -1;
    try {
        press();
    } catch (const rec::ProgramExit &exit) {
        code = exit.code;
    }

    QCOMPARE(code, 0);
    QCOMPARE(rec::log().back().kind, std::string("exit"));
    QCOMPARE(rec::log().back().value, std::string("0"));
    QCOMPARE(rec::log().back().time, std::int64_t(2000));
    QVERIFY(rec::ops("write", names::kHeaderLabel, names::kCaption).empty());

    // Both walks unwound: the full depth is there for the next run.
    freshBoard();
    QCOMPARE(walksBegunByNestedPresses(kMaxNestedWalks - 1), kMaxNestedWalks);
}

QTEST_APPLESS_MAIN(TestReckoning)
#include "tst_reckoning.moc"
