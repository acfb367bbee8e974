// The start button: the gate to the walk, and its picture size under the pointer.
#include <QtTest>

#include "board_test_util.h"
#include "tables/prompt.h"

using namespace testutil;

class TestStartButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each case starts from a fresh board, so the recorded log and clock hold only what that case
    // raises.
    void init() { freshBoard(); }

    void missingChoiceShowsThePrompt_data();
    void missingChoiceShowsThePrompt();
    void promptIsTwentyTwoGbkBytes();
    void completeChoiceRunsTheWalkWithItsNumbers();
    void pointerSizesThePicture();
};

// A zero stands for a list with nothing chosen; every row leaves at least one of the three at
// zero.
void TestStartButton::missingChoiceShowsThePrompt_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");

    QTest::newRow("month missing") << 0 << 5 << 6;
    QTest::newRow("day missing") << 4 << 0 << 6;
    QTest::newRow("double-hour missing") << 4 << 5 << 0;
    QTest::newRow("nothing chosen") << 0 << 0 << 0;
}

void TestStartButton::missingChoiceShowsThePrompt()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    chosenMonth = month;
    chosenDay = day;
    chosenHour = hour;

    // With any choice missing, the click writes only the prompt into the header caption and starts
    // nothing.
    rec::raise(names::kStartButton, names::kClicked);

    QCOMPARE(describe(rec::log()),
             QStringList{write(names::kHeaderLabel, names::kCaption, QStringLiteral("清选择 正确的 占卜时间"))});
    // The recorded clock still at zero shows that no walk ran, and the chosen values come back
    // untouched.
    QCOMPARE(rec::now(), std::int64_t(0));
    QCOMPARE(chosenMonth, month);
    QCOMPARE(chosenDay, day);
    QCOMPARE(chosenHour, hour);
}

void TestStartButton::promptIsTwentyTwoGbkBytes()
{
    const std::optional<QByteArray> converted = toGbk(PromptText);
    QVERIFY(converted);
    const QByteArray &gbk = *converted;
    // 清选择, a space, 正确的, a space and 占卜时间 give ten double-byte characters and two single-byte
    // spaces: 20 + 2 = 22 bytes, with the spaces at offsets 6 and 13.
    QCOMPARE(gbk.size(), 22);
    QCOMPARE(gbk.at(6), ' ');
    QCOMPARE(gbk.at(13), ' ');
}

void TestStartButton::completeChoiceRunsTheWalkWithItsNumbers()
{
    // The walk run directly gives the reference log and end time; the board is then reset so the
    // button's run starts from the same state and clock.
    RunReckoning(12, 31, 12);
    const QStringList direct = describe(rec::log());
    const std::int64_t directTime = rec::now();

    freshBoard();
    chosenMonth = 12;
    chosenDay = 31;
    chosenHour = 12;
    rec::raise(names::kStartButton, names::kClicked);

    // Day and double-hour swapped would end alike but light other palaces.
    QCOMPARE(describe(rec::log()), direct);
    QCOMPARE(rec::now(), directTime);
}

void TestStartButton::pointerSizesThePicture()
{
    // Entering twice without leaving writes the 100 by 100 size both times; leaving writes 90 by
    // 90.
    rec::raise(names::kStartButton, names::kMouseEntered);
    rec::raise(names::kStartButton, names::kMouseEntered);
    rec::raise(names::kStartButton, names::kMouseLeft);

    const QStringList grow{write(names::kStartButton, names::kPictureWidth, 100),
                           write(names::kStartButton, names::kPictureHeight, 100)};
    const QStringList shrink{write(names::kStartButton, names::kPictureWidth, 90),
                             write(names::kStartButton, names::kPictureHeight, 90)};
    QCOMPARE(describe(rec::log()), grow + grow + shrink);
}

QTEST_APPLESS_MAIN(TestStartButton)
#include "tst_start_button.moc"
