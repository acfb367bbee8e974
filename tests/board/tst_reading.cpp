// The header line and seal picture of a reading, and the fade it begins.
#include <QtTest>

#include "board_test_util.h"
#include "tables/header_texts.h"

using namespace testutil;

// Checks the seal and header that a reading writes for each palace and answer class, and that the
// fade always follows.
class TestReading : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Gives each test body the bound window and an empty log.
    void init() { freshBoard(); }

    void showHeaderAndSeal_data();
    void showHeaderAndSeal();
    void headerLinesAreThirtyFiveGbkBytes();
};

void TestReading::showHeaderAndSeal_data()
{
    QTest::addColumn<int>("palace");
    QTest::addColumn<int>("answerClass");
    QTest::addColumn<QString>("seal");   // "" when no picture is written
    QTest::addColumn<QString>("header"); // "" when the label is left alone

    const QString seal1 = QStringLiteral("picture::/pictures/seal-1.png");
    const QString seal2 = QStringLiteral("picture::/pictures/seal-2.png");
    const QString seal3 = QStringLiteral("picture::/pictures/seal-3.png");
    // The palace picks the palace and direction words, the class picks the leading name and 孟, 仲
    // or 季, and the seal number equals the class.
    QTest::newRow("孟 at 子") << 1 << 1 << seal1 << QStringLiteral("登明 落在子宫（北方） 天罡加孟 卦象");
    QTest::newRow("孟 at 卯") << 4 << 1 << seal1 << QStringLiteral("登明 落在卯宫（东方） 天罡加孟 卦象");
    QTest::newRow("孟 at 午") << 7 << 1 << seal1 << QStringLiteral("登明 落在午宫（南方） 天罡加孟 卦象");
    QTest::newRow("孟 at 酉") << 10 << 1 << seal1 << QStringLiteral("登明 落在酉宫（西方） 天罡加孟 卦象");
    QTest::newRow("仲 at 子") << 1 << 2 << seal2 << QStringLiteral("神后 落在子宫（北方） 天罡加仲 卦象");
    QTest::newRow("仲 at 卯") << 4 << 2 << seal2 << QStringLiteral("神后 落在卯宫（东方） 天罡加仲 卦象");
    QTest::newRow("仲 at 午") << 7 << 2 << seal2 << QStringLiteral("神后 落在午宫（南方） 天罡加仲 卦象");
    QTest::newRow("仲 at 酉") << 10 << 2 << seal2 << QStringLiteral("神后 落在酉宫（西方） 天罡加仲 卦象");
    QTest::newRow("季 at 子") << 1 << 3 << seal3 << QStringLiteral("大吉 落在子宫（北方） 天罡加季 卦象");
    QTest::newRow("季 at 卯") << 4 << 3 << seal3 << QStringLiteral("大吉 落在卯宫（东方） 天罡加季 卦象");
    QTest::newRow("季 at 午") << 7 << 3 << seal3 << QStringLiteral("大吉 落在午宫（南方） 天罡加季 卦象");
    QTest::newRow("季 at 酉") << 10 << 3 << seal3 << QStringLiteral("大吉 落在酉宫（西方） 天罡加季 卦象");
    // A class outside 1..3 writes neither seal nor header; only the three fade writes remain.
    QTest::newRow("class 0: nothing but the fade") << 1 << 0 << QString() << QString();
    QTest::newRow("class 4: nothing but the fade") << 4 << 4 << QString() << QString();
    QTest::newRow("class -1: nothing but the fade") << 7 << -1 << QString() << QString();
    // A valid class with a palace outside 1, 4, 7 and 10 writes its seal but leaves the header
    // alone.
    QTest::newRow("palace 2 with 孟: seal only") << 2 << 1 << seal1 << QString();
    QTest::newRow("palace 0 with 仲: seal only") << 0 << 2 << seal2 << QString();
    QTest::newRow("palace 13 with 季: seal only") << 13 << 3 << seal3 << QString();
}

void TestReading::showHeaderAndSeal()
{
    QFETCH(int, palace);
    QFETCH(int, answerClass);
    QFETCH(QString, seal);
    QFETCH(QString, header);

    // A known caption, so a case that skips the header can be seen to leave it unchanged.
    WriteProperty(names::kHeaderLabel, names::kCaption, "before");
    rec::clearLog();

    ShowHeaderAndSeal(palace, answerClass);

    QStringList expected;
    if (!seal.isEmpty())
        expected << write(names::kSealBox, names::kPicture, seal);
    if (!header.isEmpty())
        expected << write(names::kHeaderLabel, names::kCaption, header);
    // In every case the fade's three writes come last: opacity 0, visible 1, timer period 100.
    expected << write(names::kRingBox, names::kOpacity, 0) << write(names::kRingBox, names::kVisible, 1)
             << write(names::kFadeTimer, names::kPeriod, 100);
    QCOMPARE(describe(rec::log()), expected);
    QVERIFY(rec::timerRunning(names::kFadeTimer));
    if (header.isEmpty())
        QCOMPARE(rec::getText(names::kHeaderLabel, names::kCaption), std::string("before"));
}

void TestReading::headerLinesAreThirtyFiveGbkBytes()
{
    // 35 bytes of text; the closing NUL comes on top.
    for (int c = 0; c < 3; ++c) {
        for (int p = 0; p < 4; ++p) {
            const std::optional<QByteArray> converted = toGbk(HeaderTexts[c][p]);
            // The failure label gives the class from 1 and the palace column from 0, as in "2/3".
            const QByteArray where = QByteArray::number(c + 1) + '/' + QByteArray::number(p);
            QVERIFY2(converted, where.constData());
            const QByteArray &gbk = *converted;
            QCOMPARE(gbk.size(), 35);
            // Four pieces joined by single ASCII spaces, the parentheses full width.
            QCOMPARE(gbk.count(' '), 3);
            // Each byte pair only has to appear somewhere; their order and count are not checked.
            QVERIFY2(gbk.contains("\xA3\xA8") && gbk.contains("\xA3\xA9"), where.constData());
        }
    }
}

QTEST_APPLESS_MAIN(TestReading)
#include "tst_reading.moc"
