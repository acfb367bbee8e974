// The verse table and the verse shown at the end of a walk.
#include <QtTest>


#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "board.h"
#include "names.h"
#include "board_test_util.h"
#include "recording_platform.h"
#include "tables/verses.h"

namespace {

using testutil::toGbk;

// The rows handed down word for word, odd characters included.
struct Quoted {
    // Numbered from 1, so the matching row of Verses is question - 1.
    int question;
    const char *text;
};

// The exact UTF-8 text expected for selected rows, among them every row whose form departs from
// the common one: third lines, classes reordered or repeated, a question mark, no class at all.
const Quoted kQuoted[] = {
    {1,
         "天色昏昏几曰连，天罡加孟只加然。\r\n"
         "加仲定知云自散，若逢季位雨绵绵。"},
    {9,
         "行人不知去与无，天罡加季已登途。\r\n"
         "若置四仲才方去，加孟淹留未出屋。"},
    {10,
         "欲问官非吉与凶，加孟无理两和平。\r\n"
         "加仲依然宜笑破，季时还许不分明。\r\n"
         "另作：加仲无喻且笑彼，季上淹留我必赢。"},
    {13,
         "天罡加孟左路通，加仲中间且相逢。\r\n"
         "加季之时行右路，行程安稳去无虞。"},
    {18,
         "天罡加孟是男形，加仲之时定女临。\r\n"
         "若逢季上定难产，急须求神保其身。\r\n"
         "又作：季临子午为男，临卯酉为女。"},
    {19,
         "天罡加仲淹缠重，加仲轻轻莫发愁。\r\n"
         "加季须凶终得好，急需作福保无忧。"},
    {22,
         "加孟东南在左边，加仲西北右相连。\r\n"
         "居中在地因加季，任与千金莫乱传。\r\n"
         "亦作：加孟在右，加仲在左，加季两手有。"},
    {50,
         "今曰鱼虫事若何？天罡加孟枉张罗。\r\n"
         "若逢四仲无多个，遇季方知得胜多。"},
    {52,
         "欲占天雨几时晴，便将月朔望登明。\r\n"
         "上天丙子是晴曰，巳午加临天始晴。"},
};

// Returns nullptr for a question absent from kQuoted; the callers pass only quoted numbers.
const char *quotedText(int question)
{
    for (const Quoted &q : kQuoted) {
        if (q.question == question)
            return q.text;
    }
    return nullptr;
}

// Question numbers run from 1 and rows from 0; question must lie within 1..VerseCount.
QString verse(int question) { return QString::fromUtf8(Verses[question - 1]); }

} // namespace

class TestVerses : public QObject {
    Q_OBJECT

private slots:
    // The recording platform is cleared before and after each case, so showVerse sees only its own
    // operations.
    void init() { rec::reset(); }
    void cleanup() { rec::reset(); }

    void quotedRowsStandAsGiven_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<int>("gbkBytes");
        // Two lines of 16 double-byte characters (32 bytes each) joined by a two-byte CRLF give
        // 66; a third line adds 2 more plus its own bytes: 38 for 19 characters (106) or 32 for 16
        // (100).
        QTest::newRow("1 two lines") << 1 << 66;
        QTest::newRow("9 classes reversed") << 9 << 66;
        QTest::newRow("10 third line 另作") << 10 << 106;
        QTest::newRow("13 three roads") << 13 << 66;
        QTest::newRow("18 third line 又作") << 18 << 100;
        QTest::newRow("19 仲 twice") << 19 << 66;
        QTest::newRow("22 third line 亦作") << 22 << 106;
        QTest::newRow("50 question mark") << 50 << 66;
        QTest::newRow("52 no class") << 52 << 66;
    }

    void quotedRowsStandAsGiven()
    {
        QFETCH(int, question);
        QFETCH(int, gbkBytes);
        QCOMPARE(verse(question), QString::fromUtf8(quotedText(question)));
        const std::optional<QByteArray> gbk = toGbk(Verses[question - 1]);
        QVERIFY(gbk);
        QCOMPARE(int(gbk->size()), gbkBytes);
    }

    // The label is handed GBK text with its NUL: the whole table is 3,598 bytes.
    void tableFitsGbk()
    {
        qsizetype total = 0;
        for (int q = 1; q <= VerseCount; ++q) {
            const std::optional<QByteArray> gbk = toGbk(Verses[q - 1]);
            QVERIFY2(gbk, qPrintable(QString::number(q)));
            // Only the three rows with a third line may differ from 66 bytes.
            if (q != 10 && q != 18 && q != 22)
                QVERIFY2(gbk->size() == 66, qPrintable(QString::number(q)));
            // Each row counts its GBK bytes plus one for the NUL: 49 rows of 66, then 106, 100 and
            // 106, then 52 NULs, sum to 3,598.
            total += gbk->size() + 1;
        }
        QCOMPARE(int(total), 3598);
    }

    void everyRowKeepsTheForm()
    {
        // Every text seen so far; a row equal to any earlier one fails.
        QStringList seen;
        for (int q = 1; q <= VerseCount; ++q) {
            const QString name = QStringLiteral("verse %1").arg(q);
            const QString text = verse(q);
            QVERIFY2(!seen.contains(text), qPrintable(name + " repeats another"));
            seen << text;
            QVERIFY2(!text.endsWith(QStringLiteral("\r\n")), qPrintable(name));
            // No trailing CRLF was allowed, so splitting leaves no empty last piece to miscount
            // the lines.
            const QStringList lines = text.split(QStringLiteral("\r\n"));
            const bool threeLines = q == 10 || q == 18 || q == 22;
            QVERIFY2(lines.size() == (threeLines ? 3 : 2), qPrintable(name));

            QString classes;
            // Form and classes are checked on the first two lines only; a third line is a variant
            // reading, checked apart below.
            for (int l = 0; l < 2; ++l) {
                const QString &line = lines[l];
                const QString where = name + QStringLiteral(" line %1: ").arg(l + 1) + line;
                // Each line holds 16 characters: a full-width comma at 7 (a full-width question
                // mark in question 50's first line), a full stop at 15, and at every other place a
                // character at or above U+4E00, where the CJK unified ideographs begin.
                QVERIFY2(line.size() == 16, qPrintable(where));
                const QChar pause = q == 50 && l == 0 ? QChar(0xFF1F) : QChar(0xFF0C); // ？ ，
                QVERIFY2(line[7] == pause, qPrintable(where));
                QVERIFY2(line[15] == QChar(0x3002), qPrintable(where)); // 。
                for (int c = 0; c < 16; ++c) {
                    QVERIFY2(c == 7 || c == 15 || line[c].unicode() >= 0x4E00, qPrintable(where));
                    // Gathers 孟, 仲 and 季 in the order they stand across both lines.
                    if (QStringLiteral("孟仲季").contains(line[c]))
                        classes += line[c];
                }
            }
            // The usual order is 孟仲季; question 9 reverses it, question 19 has 仲 twice and question
            // 52 names none.
            QString expected = QStringLiteral("孟仲季");
            if (q == 9)
                expected = QStringLiteral("季仲孟");
            else if (q == 19)
                expected = QStringLiteral("仲仲季");
            else if (q == 52)
                expected.clear();
            QVERIFY2(classes == expected, qPrintable(name + ": " + classes));

            if (threeLines) {
                const QString prefix = q == 10 ? QStringLiteral("另作：") : q == 18 ? QStringLiteral("又作：") : QStringLiteral("亦作：");
                QVERIFY2(lines[2].startsWith(prefix), qPrintable(name));
                // A third line is its prefix plus the rest: 19 characters, or 16 for question 18.
                QVERIFY2(lines[2].size() == (q == 18 ? 16 : 19), qPrintable(name));
            }
        }
    }

    // One read of the question, one write of the label, whatever the number.
    void showVerse_data()
    {
        QTest::addColumn<int>("question");
        QTest::addColumn<QString>("text");
        // Numbers outside 1..52, that is zero, 53, negatives and both int extremes, expect an
        // empty caption.
        QTest::newRow("none picked") << 0 << QString();
        QTest::newRow("first") << 1 << QString::fromUtf8(quotedText(1));
        QTest::newRow("three lines") << 10 << QString::fromUtf8(quotedText(10));
        QTest::newRow("last") << 52 << QString::fromUtf8(quotedText(52));
        QTest::newRow("just past the last") << 53 << QString();
        QTest::newRow("negative") << -1 << QString();
        QTest::newRow("far out") << INT_MAX << QString();
        QTest::newRow("most negative") << INT_MIN << QString();
    }

    void showVerse()
    {
        QFETCH(int, question);
        QFETCH(QString, text);
        // The list's selected index is taken as the question number shown.
        rec::setInt(names::kQuestionList, names::kSelectedIndex, question);
        ShowVerse();

        const std::vector<rec::Op> &log = rec::log();
        // Exactly two operations: a read of the list's selection, then the write of the verse
        // label's caption.
        QCOMPARE(int(log.size()), 2);
        QCOMPARE(QString::fromStdString(log[0].kind), QString("read"));
        QCOMPARE(QString::fromStdString(log[0].control), QString(names::kQuestionList));
        QCOMPARE(QString::fromStdString(log[0].property), QString(names::kSelectedIndex));
        QCOMPARE(QString::fromStdString(log[1].kind), QString("write"));
        QCOMPARE(QString::fromStdString(log[1].control), QString(names::kVerseLabel));
        QCOMPARE(QString::fromStdString(log[1].property), QString(names::kCaption));
        QCOMPARE(QString::fromStdString(log[1].value), text);
    }
};

QTEST_APPLESS_MAIN(TestVerses)
#include "tst_verses.moc"
