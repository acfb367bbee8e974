// The board's handlers on the real controls: picks through the real lists
// reach the chosen numbers, and a press with nothing chosen prompts.
#include <QAbstractItemView>
#include <QApplication>
#include <QtTest>

#include "board.h"
#include "drop_list.h"
#include "glow_label.h"
#include "names.h"
#include "picture_button.h"
#include "runtime.h"

namespace {

// Searches each top-level widget for the one named names::kWindow and looks for the named child of
// type T inside it. The result is nullptr when that window is absent, and also when findChild
// finds no child of that name and type. The tests dereference the result without a check, so they
// rely on initTestCase having built the window.
template <typename T>
T *control(const char *name)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (top->objectName() == QString::fromUtf8(names::kWindow))
            return top->findChild<T *>(QString::fromUtf8(name));
    }
    return nullptr;
}

// Opens the list with a left click on its box and clicks item n (1-based).
void pickWithMouse(DropList *list, int n)
{
    // A left click on the box opens the popup. Processing events afterwards lets the open settle
    // before the view's geometry is read.
    QTest::mouseClick(list, Qt::LeftButton);
    QCoreApplication::processEvents();
    QAbstractItemView *view = list->view();
    // n is 1-based and model rows are 0-based, so item 31 is row 30. scrollTo brings the row into
    // the viewport, so that visualRect gives a point that can be clicked.
    const QModelIndex index = view->model()->index(n - 1, 0);
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).center();
    // Press and release land on the same point of the same item, which is the only pair the list
    // turns into a pick.
    QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
}

} // namespace

class TestBoardOnControls : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // No double-click grace period after opening a list.
        QApplication::setDoubleClickInterval(0);
        // InitRuntime comes before the window is loaded. The QVERIFY below stops the run early if
        // the window or its controls were not built.
        InitRuntime();
        LoadStartWindow(names::kWindow, BoundEvents, BoundEventCount);
        QVERIFY(control<DropList>(names::kDayList));
    }

    void listsAreFilled()
    {
        // Each list is filled by the time the window has loaded: 12 months, 31 days, 12 hours and
        // 52 questions.
        QCOMPARE(control<DropList>(names::kMonthList)->count(), 12);
        QCOMPARE(control<DropList>(names::kDayList)->count(), 31);
        QCOMPARE(control<DropList>(names::kHourList)->count(), 12);
        QCOMPARE(control<DropList>(names::kQuestionList)->count(), 52);
    }

    // Runs before any pick is made, because test functions run in declaration order. With every
    // list still at 0, the press shows the prompt in the header and leaves all palace labels
    // empty.
    void pressWithNothingChosenPrompts()
    {
        auto *button = control<PictureButton>(names::kStartButton);
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(control<GlowLabel>(names::kHeaderLabel)->caption(), QStringLiteral("清选择 正确的 占卜时间"));
        for (const char *label : names::kPalaceLabels)
            QVERIFY(control<GlowLabel>(label)->caption().isEmpty());
    }

    // The chosen day takes the item's 1-based number, so item 31 gives 31. The question list's
    // selectedIndex is also 1-based: item 52 gives 52. Month and hour stay 0 because nothing was
    // picked in them.
    void picksReachTheBoard()
    {
        auto *days = control<DropList>(names::kDayList);
        pickWithMouse(days, 31);
        QCOMPARE(days->contentText(), QStringLiteral("卅一"));
        QCOMPARE(chosenDay, 31);

        auto *questions = control<DropList>(names::kQuestionList);
        pickWithMouse(questions, 52);
        QCOMPARE(questions->contentText(), QStringLiteral("占天几时晴"));
        QCOMPARE(questions->selectedIndex(), 52);
        QCOMPARE(chosenMonth, 0);
        QCOMPARE(chosenHour, 0);
    }
};

QTEST_MAIN(TestBoardOnControls)
#include "tst_board_on_controls.moc"
