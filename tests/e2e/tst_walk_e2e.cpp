// Whole readings in a real X session, taken with the mouse as a person
// takes them: a month, a day, a double-hour and a question picked from the
// open lists, a press of the start button, and the reading read off the
// screen: which palace label shows its red character, the verse and the seal.
#include <QElapsedTimer>
#include <QTest>

#include <functional>

#include "board_layout.h"
#include "drop_list.h"
#include "frame_button.h"
#include "names.h"
#include "skin_frame.h"
#include "screen_reading.h"
#include "x_session.h"

namespace {

constexpr QSize kDesign{650, 891};
// Start-up, the first paint and a whole walk under a sanitiser on a busy
// machine.
constexpr int kSlowMs = 20000;
// A person waits a moment after opening a list before choosing; a release
// too soon after the opening press would be taken as the end of a double
// click and ignored.
constexpr double kPauseAfterOpeningSeconds = 0.5;
// A lit palace label shows its character in pure red, many pixels of it;
// nothing else on the face comes near.
constexpr int kLitPixels = 40;
// Header and verse labels overlap by this much; the verse is read below it.
constexpr int kHeaderOverlap = 13;
// Longer than a palace stays lit and the pause after it.
constexpr int kSettleMs = 400;
const QPoint kCloseButton(kDesign.width() - SkinFrame::kButtonsRight - FrameButton::kSide / 2,
                          SkinFrame::kButtonsTop + FrameButton::kSide / 2);

QString name(const char *control) { return QString::fromUtf8(control); }

const QString kMonthList = name(names::kMonthList);
const QString kDayList = name(names::kDayList);
const QString kHourList = name(names::kHourList);
const QString kQuestionList = name(names::kQuestionList);
const QString kStartButton = name(names::kStartButton);
const QString kHeaderLabel = name(names::kHeaderLabel);
const QString kVerseLabel = name(names::kVerseLabel);
const QString kSealBox = name(names::kSealBox);

QString palaceLabel(int palace) { return name(names::kPalaceLabels[palace - 1]); }

bool isStronglyRed(QRgb p) { return qRed(p) >= 200 && qGreen(p) <= 80 && qBlue(p) <= 80; }

// QTRY_* evaluates its condition several more times once it holds; a look
// at the screen is slow, so the first success is kept.
std::function<bool()> once(std::function<bool()> check)
{
    return [check = std::move(check), held = false]() mutable { return held = held || check(); };
}

int changedPixels(const QImage &a, const QImage &b)
{
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x)
            changed += a.pixel(x, y) != b.pixel(x, y);
    }
    return changed;
}

// The least time a walk takes: each palace lit for 200 ms, a 50 ms pause
// after every step but the last. The final walk stops at its step 8, 9 or
// 10, as the palace where the double-hour walk ends decides.
int leastWalkMs(int month, int day, int hour)
{
    static const int monthStart[] = {2, 1, 12, 11, 10, 11, 12, 1, 2, 3, 4, 3};
    const int hourEnd = (monthStart[month - 1] + month + day + hour - 4) % 12 + 1;
    const int stoppingStep = hourEnd % 3 == 1 ? 8 : hourEnd % 3 == 0 ? 9 : 10;
    return 250 * (month + day + hour + stoppingStep) - 50;
}

// The program on its own X server, and what a person sees of it.
class Board {
public:
    Board() : m_places(controlPlaces()) {}

    XSession &session() { return m_session; }

    // Starts the program and waits until its lists are drawn; keeps that
    // first look of the window.
    void open()
    {
        QVERIFY2(!m_places.isEmpty(), "no window description to read the places from");
        QVERIFY2(m_session.start(), qPrintable(m_session.error()));
        const QImage background = m_session.screenshot();
        QVERIFY2(m_session.launch(QStringLiteral(RECKONING_BOARD_PATH)), qPrintable(m_session.error()));
        if (!m_session.waitForWindow())
            QFAIL(m_session.noWindowReport().constData());
        const QRect geometry = m_session.windowGeometry();
        QCOMPARE(geometry.size(), kDesign);
        m_origin = geometry.topLeft();
        const QRect lists = onScreen(kMonthList) | onScreen(kQuestionList);
        auto drawn = once([&] {
            m_first = shot();
            return m_first.copy(lists) != background.copy(lists);
        });
        QTRY_VERIFY_WITH_TIMEOUT(drawn(), kSlowMs);
    }

    const QImage &firstLook() const { return m_first; }
    QRect onScreen(const QString &control) const { return m_places.value(control).translated(m_origin); }
    QImage shot() const { return m_session.screenshot(); }
    QImage area(const QImage &shot, const QString &control) const { return shot.copy(onScreen(control)); }

    // The verse, read below the part the header label overlaps.
    QImage verseArea(const QImage &shot) const
    {
        return shot.copy(onScreen(kVerseLabel).adjusted(0, kHeaderOverlap, 0, 0));
    }
    bool verseShown(const QImage &shot) const { return verseArea(shot) != verseArea(m_first); }

    // The palaces whose labels show their character, in ring order.
    QList<int> litPalaces(const QImage &shot) const
    {
        QList<int> lit;
        for (int palace = 1; palace <= 12; ++palace) {
            const QRect box = onScreen(palaceLabel(palace));
            int red = 0;
            for (int y = box.top(); y <= box.bottom(); ++y) {
                for (int x = box.left(); x <= box.right(); ++x)
                    red += isStronglyRed(shot.pixel(x, y));
            }
            if (red >= kLitPixels)
                lit.append(palace);
        }
        return lit;
    }

    // Opens the list with a left click on its box, waits until it shows and
    // a moment more as a person does (a release right after the list opens
    // does not pick), clicks the item (row from 1, within the rows shown
    // without scrolling) and waits until the list has closed on it.
    void pick(const QString &list, int row)
    {
        const QRect box = onScreen(list);
        QCOMPARE(m_session.visibleWindowCount(), 1);
        const QPoint opener(box.left() + box.width() / 3, box.center().y());
        QVERIFY(m_session.click(opener));
        QTRY_COMPARE_WITH_TIMEOUT(m_session.visibleWindowCount(), 2, kSlowMs);
        QVERIFY(m_session.run(QStringLiteral("xdotool"),
                              {QStringLiteral("sleep"), QString::number(kPauseAfterOpeningSeconds)}));
        // The open list stands straight below its box.
        const QPoint item(opener.x(),
                          box.bottom() + 1 + (row - 1) * DropList::kRowHeight + DropList::kRowHeight / 2);
        QVERIFY(m_session.click(item));
        QTRY_COMPARE_WITH_TIMEOUT(m_session.visibleWindowCount(), 1, kSlowMs);
        // The box shows an item in place of its hint.
        auto shown = once([&] { return !sameInk(shot(), box, m_first, box); });
        QTRY_VERIFY_WITH_TIMEOUT(shown(), kSlowMs);
    }

    void pickTime(int month, int day, int hour)
    {
        pick(kMonthList, month);
        if (!QTest::currentTestFailed())
            pick(kDayList, day);
        if (!QTest::currentTestFailed())
            pick(kHourList, hour);
    }

    bool pressStart() const { return m_session.click(onScreen(kStartButton).center()); }

    // Waits until a palace is lit: a walk is under way.
    void waitForWalk()
    {
        auto lit = once([&] { return !litPalaces(shot()).isEmpty(); });
        QTRY_VERIFY_WITH_TIMEOUT(lit(), kSlowMs);
    }

private:
    XSession m_session;
    QMap<QString, QRect> m_places;
    QPoint m_origin;
    QImage m_first;
};

} // namespace

class TstWalkE2e : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readingLightsFinalPalace_data();
    void readingLightsFinalPalace();
    void pressWithNothingChosenLightsNothing();
    void endingDuringWalkExitsWithZero_data();
    void endingDuringWalkExitsWithZero();
    void pressDuringWalkNestsAndFirstReadingStands();
};

void TstWalkE2e::readingLightsFinalPalace_data()
{
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("question");
    QTest::addColumn<int>("palace");
    QTest::newRow("正月 初一 子时, the shortest walk, stops on 酉 at step 10") << 1 << 1 << 1 << 1 << 10;
    QTest::newRow("正月 初五 未时 stops on 午 at step 8") << 1 << 5 << 8 << 5 << 7;
}

void TstWalkE2e::readingLightsFinalPalace()
{
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, hour);
    QFETCH(int, question);
    QFETCH(int, palace);
    Board board;
    board.open();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(board.litPalaces(board.firstLook()), QList<int>());
    board.pickTime(month, day, hour);
    if (QTest::currentTestFailed())
        return;
    board.pick(kQuestionList, question);
    if (QTest::currentTestFailed())
        return;

    QVERIFY(board.pressStart());
    // The verse is the last thing a walk writes; the palace is marked before.
    QImage after;
    auto ended = once([&] {
        after = board.shot();
        return board.verseShown(after);
    });
    QTRY_VERIFY_WITH_TIMEOUT(ended(), kSlowMs + leastWalkMs(month, day, hour));
    QCOMPARE(board.litPalaces(after), QList<int>{palace});
    const QImage sealBefore = board.area(board.firstLook(), kSealBox);
    QVERIFY2(changedPixels(board.area(after, kSealBox), sealBefore) > sealBefore.width() * sealBefore.height() / 10,
             "the seal box shows no seal");
    QVERIFY(board.session().programRunning());
}

void TstWalkE2e::pressWithNothingChosenLightsNothing()
{
    Board board;
    board.open();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(board.pressStart());
    // The prompt takes the introduction's place...
    const QRect header = board.onScreen(kHeaderLabel);
    auto prompted = once([&] { return board.shot().copy(header) != board.firstLook().copy(header); });
    QTRY_VERIFY_WITH_TIMEOUT(prompted(), kSlowMs);
    // ...and no walk follows: no palace lights while we look, for longer
    // than the first palace of a walk would stay lit, and at least three
    // times however slowly the screen is read on a busy machine.
    QElapsedTimer watching;
    watching.start();
    int looks = 0;
    while (watching.elapsed() < 1500 || looks < 3) {
        const QImage shot = board.shot();
        QCOMPARE(board.litPalaces(shot), QList<int>());
        QVERIFY(!board.verseShown(shot));
        ++looks;
    }
    QVERIFY(board.session().programRunning());
}

void TstWalkE2e::endingDuringWalkExitsWithZero_data()
{
    QTest::addColumn<bool>("closeButton"); // else Esc
    QTest::newRow("Esc") << false;
    QTest::newRow("frame's close button") << true;
}

void TstWalkE2e::endingDuringWalkExitsWithZero()
{
    QFETCH(bool, closeButton);
    // 九月 初九 申时: a walk of 37 palaces, over 9 seconds.
    constexpr int kMonth = 9, kDay = 9, kHour = 9;
    Board board;
    board.open();
    if (QTest::currentTestFailed())
        return;
    board.pickTime(kMonth, kDay, kHour);
    if (QTest::currentTestFailed())
        return;
    QElapsedTimer sincePress;
    sincePress.start();
    QVERIFY(board.pressStart());
    board.waitForWalk();
    if (QTest::currentTestFailed())
        return;

    QElapsedTimer sinceEnding;
    if (closeButton) {
        sinceEnding.start();
        QVERIFY(board.session().click(board.session().toRoot(kCloseButton)));
    } else {
        QVERIFY(board.session().waitForFocus());
        sinceEnding.start();
        QVERIFY(board.session().key(QStringLiteral("Escape")));
    }
    QVERIFY(board.session().waitForExit(kSlowMs));
    const qint64 endingMs = sinceEnding.elapsed();
    const qint64 walkMs = sincePress.elapsed();
    QCOMPARE(board.session().exitStatus(), QProcess::NormalExit);
    QCOMPARE(board.session().exitCode(), 0);
    qInfo("ended %lld ms after the %s, %lld ms into a walk of at least %d ms", endingMs,
          closeButton ? "click" : "key", walkMs, leastWalkMs(kMonth, kDay, kHour));
    // At once, in the middle of the walk: before it could have reached its end.
    QVERIFY2(walkMs < leastWalkMs(kMonth, kDay, kHour), "the process ended only after the walk");
}

void TstWalkE2e::pressDuringWalkNestsAndFirstReadingStands()
{
    // The shortest walk, twice: both walks stop on 酉.
    constexpr int kFinal = 10;
    Board board;
    board.open();
    if (QTest::currentTestFailed())
        return;
    board.pickTime(1, 1, 1);
    if (QTest::currentTestFailed())
        return;
    board.pick(kQuestionList, 1);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(board.pressStart());
    board.waitForWalk();
    if (QTest::currentTestFailed())
        return;
    // No reading yet: this press falls within the walk.
    QVERIFY(!board.verseShown(board.shot()));
    QVERIFY(board.pressStart());

    // The nested walk shows its reading first; the interrupted walk then
    // goes on lighting palaces beside it...
    auto nestedEnded = once([&] { return board.verseShown(board.shot()); });
    QTRY_VERIFY_WITH_TIMEOUT(nestedEnded(), kSlowMs + 2 * leastWalkMs(1, 1, 1));
    auto firstGoesOn = once([&] {
        const QList<int> lit = board.litPalaces(board.shot());
        return lit.size() > int(lit.contains(kFinal));
    });
    QTRY_VERIFY_WITH_TIMEOUT(firstGoesOn(), kSlowMs);

    // ...and ends with its own reading: then the lit palaces stay as they are.
    QList<int> lit;
    QElapsedTimer unchanged;
    unchanged.start();
    int looks = 0;
    auto settled = once([&] {
        const QImage shot = board.shot();
        const QList<int> now = board.litPalaces(shot);
        if (now != lit || !board.verseShown(shot)) {
            lit = now;
            unchanged.start();
            looks = 0;
        }
        return ++looks >= 3 && unchanged.elapsed() >= kSettleMs;
    });
    QTRY_VERIFY_WITH_TIMEOUT(settled(), kSlowMs);
    // Both walks stop on the same palace, so it alone is lit.
    QCOMPARE(lit, QList<int>{kFinal});
    QVERIFY(board.session().programRunning());

    QVERIFY(board.session().waitForFocus());
    QVERIFY(board.session().key(QStringLiteral("Escape")));
    QVERIFY(board.session().waitForExit(kSlowMs));
    QCOMPARE(board.session().exitStatus(), QProcess::NormalExit);
    QCOMPARE(board.session().exitCode(), 0);
}

QTEST_GUILESS_MAIN(TstWalkE2e)
#include "tst_walk_e2e.moc"
