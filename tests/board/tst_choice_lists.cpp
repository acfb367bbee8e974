// The four choice lists: what filling them adds, and what a pick stores.
#include <QtTest>


#include <optional>
#include <string>
#include <vector>

#include "board.h"
#include "names.h"
#include "board_test_util.h"
#include "recording_platform.h"
#include "tables/choice_texts.h"

namespace {

using testutil::toGbk;

// Pairs a list control with the row texts and row count that filling it is expected to add, so
// each check below can walk all four lists the same way.
struct Table {
    const char *list;
    const char *const *rows;
    int count;
};

// The order here is the order the expected log is built in, month, day, double-hour, question, so
// swapping two entries changes what createdFillsEveryRowInOrder demands of MainWindowCreated.
const Table kTables[] = {
    {names::kMonthList, MonthTexts, MonthTextCount},
    {names::kDayList, DayTexts, DayTextCount},
    {names::kHourList, DoubleHourTexts, DoubleHourTextCount},
    {names::kQuestionList, QuestionTexts, QuestionTextCount},
};

// Loads the window without resetting the recorder; init has already reset it, so each data row
// starts with filled lists and an empty log.
void openWindow()
{
    LoadStartWindow(names::kWindow, BoundEvents, BoundEventCount);
    rec::clearLog();
}

} // namespace

class TestChoiceLists : public QObject {
    Q_OBJECT

private slots:
    // Each test function starts from an empty recorder.
    void init() { rec::reset(); }
    void cleanup()
    {
        // The three globals belong to the program and outlive a test function, so they are zeroed
        // here; pickStoresRow leaves one of them holding a row number.
        rec::reset();
        chosenMonth = chosenDay = chosenHour = 0;
    }

    void createdFillsEveryRowInOrder()
    {
        // Non-zero before creation so the checks below prove MainWindowCreated zeroes them rather
        // than finding them already zero.
        chosenMonth = 5;
        chosenDay = 6;
        chosenHour = 7;
        MainWindowCreated();

        QCOMPARE(chosenMonth, 0);
        QCOMPARE(chosenDay, 0);
        QCOMPARE(chosenHour, 0);

        std::vector<rec::Op> expected;
        for (const Table &t : kTables) {
            for (int i = 0; i < t.count; ++i)
                expected.push_back({0, "add", t.list, "", t.rows[i]});
        }
        const std::vector<rec::Op> &log = rec::log();
        // 107 = 12 + 31 + 12 + 52, the per-list counts checked at the end: one add per row and
        // nothing else in the log.
        QCOMPARE(int(log.size()), 107);
        for (size_t i = 0; i < log.size(); ++i) {
            QCOMPARE(QString::fromStdString(log[i].kind), QString::fromStdString(expected[i].kind));
            QCOMPARE(QString::fromStdString(log[i].control), QString::fromStdString(expected[i].control));
            // An add names no property, and the time field is not compared, only the kind, the
            // control and the row text.
            QCOMPARE(QString::fromStdString(log[i].property), QString());
            QCOMPARE(QString::fromStdString(log[i].value), QString::fromStdString(expected[i].value));
        }
        QCOMPARE(int(rec::items(names::kMonthList).size()), 12);
        QCOMPARE(int(rec::items(names::kDayList).size()), 31);
        QCOMPARE(int(rec::items(names::kHourList).size()), 12);
        QCOMPARE(int(rec::items(names::kQuestionList).size()), 52);
    }

    // A pick stores the row number into its list's global, and a second pick
    // of the same item stores it again: two reads, nothing else.
    void pickStoresRow_data()
    {
        QTest::addColumn<QByteArray>("list");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("text");

        QTest::newRow("month 正月") << QByteArray(names::kMonthList) << 1 << "正月";
        QTest::newRow("month 冬月") << QByteArray(names::kMonthList) << 11 << "冬月";
        QTest::newRow("month 腊月") << QByteArray(names::kMonthList) << 12 << "腊月";
        QTest::newRow("day 廿") << QByteArray(names::kDayList) << 20 << "廿";
        QTest::newRow("day 卅") << QByteArray(names::kDayList) << 30 << "卅";
        QTest::newRow("day 卅一") << QByteArray(names::kDayList) << 31 << "卅一";
        QTest::newRow("hour 子时") << QByteArray(names::kHourList) << 1 << "子时 23:00-01:00";
        QTest::newRow("hour 未时") << QByteArray(names::kHourList) << 8 << "未时 13:00-15:00";
        QTest::newRow("hour 亥时") << QByteArray(names::kHourList) << 12 << "亥时 21:00-23:00";
        QTest::newRow("question 占天几时晴") << QByteArray(names::kQuestionList) << 52 << "占天几时晴";
    }

    void pickStoresRow()
    {
        QFETCH(QByteArray, list);
        QFETCH(int, row);
        QFETCH(QString, text);
        openWindow();

        // Rows are 1-based in a pick and in the stored global, while items() is a 0-based vector:
        // the 冬月 row, row 11, reads element 10.
        QCOMPARE(QString::fromStdString(rec::items(list.toStdString()).at(size_t(row - 1))), text);

        // The global each list's handler writes; the question list has none, so it maps to nullptr
        // and takes the branch below.
        std::int32_t *global = list == names::kMonthList ? &chosenMonth
                               : list == names::kDayList ? &chosenDay
                               : list == names::kHourList ? &chosenHour
                                                          : nullptr;
        if (!global) {
            // The question list has no handler: it keeps its pick itself.
            rec::pick(list.toStdString(), row);
            // Picking a question row must leave all three globals at 0, and the empty log shows
            // nothing read its selected index.
            QCOMPARE(chosenMonth, 0);
            QCOMPARE(chosenDay, 0);
            QCOMPARE(chosenHour, 0);
            QVERIFY(rec::log().empty());
            return;
        }

        rec::pick(list.toStdString(), row);
        QCOMPARE(*global, row);
        *global = -1; // so the second store shows
        // With -1 stored between the picks, this check passes only if the second pick's handler
        // wrote the row again.
        rec::pick(list.toStdString(), row);
        QCOMPARE(*global, row);

        const std::vector<rec::Op> &log = rec::log();
        // Exactly one read of the selected index per pick, and no writes.
        QCOMPARE(int(log.size()), 2);
        for (const rec::Op &op : log) {
            QCOMPARE(QString::fromStdString(op.kind), QString("read"));
            QCOMPARE(QByteArray::fromStdString(op.control), list);
            QCOMPARE(QString::fromStdString(op.property), QString(names::kSelectedIndex));
        }
        // The other two globals are untouched.
        QCOMPARE((chosenMonth != 0) + (chosenDay != 0) + (chosenHour != 0), 1);
    }

    // Every item must exist in GBK; the lengths there also show the
    // double-hours use ASCII for the blank, digits, colons and hyphen.
    void textsFitGbk()
    {
        for (const Table &t : kTables) {
            for (int i = 0; i < t.count; ++i) {
                const std::optional<QByteArray> gbk = toGbk(t.rows[i]);
                QVERIFY2(gbk, t.rows[i]);
                // Two characters of two GBK bytes each, as in 正月, make the default 4 bytes.
                qsizetype expected = 4;
                // Day rows 20 and 30 are the single characters 廿 and 卅, so 2 bytes.
                if (t.rows == DayTexts && (i + 1 == 20 || i + 1 == 30))
                    expected = 2;
                // "子时 23:00-01:00" is two characters (4 bytes) plus 12 ASCII bytes for the blank,
                // the two times and the hyphen, 16 in all.
                if (t.rows == DoubleHourTexts)
                    expected = 16;
                if (t.rows == QuestionTexts) {
                    // Questions vary in length and are bounded only to 6–12 bytes; 占天几时晴 gives 10.
                    QVERIFY2(gbk->size() >= 6 && gbk->size() <= 12, t.rows[i]);
                    QVERIFY2(QString::fromUtf8(t.rows[i]).startsWith(QStringLiteral("占")), t.rows[i]);
                    continue;
                }
                QVERIFY2(gbk->size() == expected, t.rows[i]);
            }
        }
    }
};

// No QApplication is built; every test runs against the recording platform alone.
QTEST_APPLESS_MAIN(TestChoiceLists)
#include "tst_choice_lists.moc"
