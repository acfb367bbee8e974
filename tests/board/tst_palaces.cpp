// The palace labels: clearing the board, lighting a palace for one step, marking it.
#include <QtTest>

#include "board_test_util.h"
#include "tables/palace_names.h"

using namespace testutil;

// Each slot checks the exact log of one palace-label operation against the recorder, and, where a
// wait is expected, the virtual clock too.
class TestPalaces : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Every test body starts with the window's events bound and an empty log.
    void init() { freshBoard(); }

    void resetBoardMakesItsFifteenWritesOnly();
    void flashPalace_data();
    void flashPalace();
    void markPalace_data();
    void markPalace();
    void palaceNamesAreTheBranchesInGbk();
};

void TestPalaces::resetBoardMakesItsFifteenWritesOnly()
{
    // A board in the middle of a reading, with a fade running.
    WriteProperty(names::kPalaceLabels[6], names::kCaption, "午");
    WriteProperty(names::kHeaderLabel, names::kCaption, "header");
    WriteProperty(names::kVerseLabel, names::kCaption, "verse");
    WriteProperty(names::kSealBox, names::kPicture, BuiltInPicture(":/pictures/seal-1.png"));
    BeginRingFade();
    // By 350 ms the ring has a raised opacity and a running fade timer, both of which ResetBoard
    // is expected to leave as they are.
    rec::runFor(350);
    // Kept so the check after ResetBoard can prove it never writes the opacity.
    const int opacity = rec::getInt(names::kRingBox, names::kOpacity);
    rec::clearLog();

    ResetBoard();

    // The exact order: seal cleared, ring hidden, twelve palace captions emptied, verse emptied, 2
    // + 12 + 1 = 15 writes; the header label is not among them.
    QStringList expected{
        write(names::kSealBox, names::kPicture, QStringLiteral("picture:none")),
        write(names::kRingBox, names::kVisible, 0),
    };
    for (const char *label : names::kPalaceLabels)
        expected << clear(label);
    expected << clear(names::kVerseLabel);
    QCOMPARE(describe(rec::log()), expected);

    QCOMPARE(rec::getText(names::kHeaderLabel, names::kCaption), std::string("header"));
    QCOMPARE(rec::getInt(names::kRingBox, names::kOpacity), opacity);
    // Hiding the ring does not stop its fade.
    QVERIFY(rec::timerRunning(names::kFadeTimer));
}

void TestPalaces::flashPalace_data()
{
    QTest::addColumn<int>("palace");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("waited");

    // Numbers outside 1..12 write nothing and take no time.
    QTest::newRow("0 is no palace") << 0 << QStringList() << 0;
    QTest::newRow("-1 is no palace") << -1 << QStringList() << 0;
    QTest::newRow("13 is no palace") << 13 << QStringList() << 0;
    QTest::newRow("1 子") << 1
                         << QStringList{write("标签EX1", names::kCaption, QStringLiteral("子")), delay(200),
                                        clear("标签EX1")}
                         << 200;
    QTest::newRow("7 午") << 7
                         << QStringList{write("标签EX7", names::kCaption, QStringLiteral("午")), delay(200),
                                        clear("标签EX7")}
                         << 200;
    QTest::newRow("12 亥") << 12
                          << QStringList{write("标签EX12", names::kCaption, QStringLiteral("亥")), delay(200),
                                         clear("标签EX12")}
                          << 200;
}

void TestPalaces::flashPalace()
{
    QFETCH(int, palace);
    QFETCH(QStringList, expected);
    QFETCH(int, waited);

    // The delay is virtual: a 200 ms delay advances rec::now by exactly 200.
    const std::int64_t start = rec::now();
    FlashPalace(palace);

    QCOMPARE(describe(rec::log()), expected);
    QCOMPARE(rec::now() - start, std::int64_t(waited));
    // Whatever the palace, every palace caption is empty once the flash returns.
    for (const char *label : names::kPalaceLabels)
        QCOMPARE(rec::getText(label, names::kCaption), std::string());
}

void TestPalaces::markPalace_data()
{
    QTest::addColumn<int>("palace");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("0 is no palace") << 0 << QStringList();
    QTest::newRow("13 is no palace") << 13 << QStringList();
    QTest::newRow("1 子") << 1 << QStringList{write("标签EX1", names::kCaption, QStringLiteral("子"))};
    QTest::newRow("10 酉") << 10 << QStringList{write("标签EX10", names::kCaption, QStringLiteral("酉"))};
    QTest::newRow("12 亥") << 12 << QStringList{write("标签EX12", names::kCaption, QStringLiteral("亥"))};
}

void TestPalaces::markPalace()
{
    QFETCH(int, palace);
    QFETCH(QStringList, expected);

    const std::int64_t start = rec::now();
    MarkPalace(palace);

    QCOMPARE(describe(rec::log()), expected);
    // Marking writes the caption without any wait, so the clock is unchanged.
    QCOMPARE(rec::now(), start);
}

void TestPalaces::palaceNamesAreTheBranchesInGbk()
{
    // The expected GBK bytes of each palace name in palace order; an unconvertible name yields
    // nullopt, which never compares equal.
    const QByteArray gbk[kPalaceCount] = {
        "\xD7\xD3", "\xB3\xF3", "\xD2\xFA", "\xC3\xAE", "\xB3\xBD", "\xCB\xC8",
        "\xCE\xE7", "\xCE\xB4", "\xC9\xEA", "\xD3\xCF", "\xD0\xE7", "\xBA\xA5",
    };
    // The failure message numbers palaces from 1 while k counts from 0.
    for (int k = 0; k < kPalaceCount; ++k)
        QVERIFY2(toGbk(PalaceNames[k]) == gbk[k], qPrintable(QStringLiteral("palace %1").arg(k + 1)));
}

QTEST_APPLESS_MAIN(TestPalaces)
#include "tst_palaces.moc"
