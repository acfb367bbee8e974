// The drop-down list: only a left press and release on one and the same item
// of the open list picks; the order of its events; adding items; the popup.
#include <QAbstractItemView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyleHints>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include "drop_list.h"
#include "fonts.h"

namespace {

// Shown as the content while selectedIndex is 0, that is, while nothing has been picked.
const QString kHint = QStringLiteral("月份");
const QStringList kMonths = {QStringLiteral("正月"), QStringLiteral("二月"), QStringLiteral("三月"),
                             QStringLiteral("四月"), QStringLiteral("五月"), QStringLiteral("六月"),
                             QStringLiteral("七月"), QStringLiteral("八月"), QStringLiteral("九月"),
                             QStringLiteral("十月"), QStringLiteral("冬月"), QStringLiteral("腊月")};

// The window around the list; reports the keys that reach it.
class Window : public QWidget {
    Q_OBJECT
public:
    // A child of the window, deleted explicitly in the destructor ahead of the other children.
    DropList *list;
    // Each entry is "event selectedIndex content" taken at the moment the signal fired. For
    // example, "ItemChosen 3 月份" shows that the index has already changed while the text has not.
    QStringList log; // the list's events in order, with what it showed then
    Window()
    {
        resize(300, 300);
        list = new DropList(this);
        list->setGeometry(10, 10, 160, 25);
        list->setHintText(kHint);
        for (const QString &month : kMonths)
            list->addListItem(month);
        connect(list, &DropList::ListClosed, this, [this] { note(QStringLiteral("ListClosed")); });
        connect(list, &DropList::ItemChosen, this, [this] { note(QStringLiteral("ItemChosen")); });
        connect(list, &DropList::ContentChanged, this, [this] { note(QStringLiteral("ContentChanged")); });
    }
    // The list goes first: an open list closes as it goes, and its
    // ListClosed must still find a Window to note it in.
    ~Window() override { delete list; }
    QAbstractItemView *view() const { return list->view(); }
    // Open means the view sits in its own popup window and that window is visible. Comparing
    // window() with the view itself keeps a view that has no popup container from counting as
    // open.
    bool isOpen() const { return view()->window() != view() && view()->window()->isVisible(); }
    // Centre of item n (1-based) in viewport coordinates; n = 3 is model row 2.
    QPoint row(int n) const { return view()->visualRect(view()->model()->index(n - 1, 0)).center(); }

Q_SIGNALS:
    void keyReached(int key);

protected:
    // Records every key that propagates up to the window, so the tests can see which keys the list
    // lets through.
    void keyPressEvent(QKeyEvent *event) override { Q_EMIT keyReached(event->key()); }

private:
    void note(const QString &event)
    {
        log << QStringLiteral("%1 %2 %3").arg(event).arg(list->selectedIndex()).arg(list->contentText());
    }
};

// One wheel notch downwards (angle delta -120), sent directly rather than posted.
void wheel(QWidget *target)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(target, &event);
}

// Maps the key names used in "key K" steps to Qt keys.
const QMap<QString, Qt::Key> kKeys = {{QStringLiteral("Down"), Qt::Key_Down},   {QStringLiteral("Up"), Qt::Key_Up},
                                      {QStringLiteral("Enter"), Qt::Key_Enter}, {QStringLiteral("Return"), Qt::Key_Return},
                                      {QStringLiteral("Space"), Qt::Key_Space}, {QStringLiteral("F4"), Qt::Key_F4},
                                      {QStringLiteral("Esc"), Qt::Key_Escape}};

// One user step: "open" (left click on the box), "box-press" (left press on
// the box alone), "press N" / "release N" / "right N" on item N of the open
// list, "release-outside", "right-box", "wheel" (on the open list, else on
// the box), "key K" (to the open list, else to the box).
void act(Window &w, const QString &step)
{
    // Steps that take an argument (press, release, right, key) read it from the second word.
    const QStringList words = step.split(QLatin1Char(' '));
    const QString &verb = words.first();
    QWidget *items = w.view()->viewport();
    if (verb == QLatin1String("open")) {
        QTest::mouseClick(w.list, Qt::LeftButton);
        // A failing QVERIFY here only leaves act. The caller checks QTest::currentTestFailed after
        // each step.
        QVERIFY(w.isOpen());
        QCoreApplication::processEvents(); // ends QComboBox's grace period
    } else if (verb == QLatin1String("box-press")) {
        QTest::mousePress(w.list, Qt::LeftButton);
        QVERIFY(w.isOpen());
        QCoreApplication::processEvents();
    } else if (verb == QLatin1String("press")) {
        QTest::mousePress(items, Qt::LeftButton, {}, w.row(words.at(1).toInt()));
    } else if (verb == QLatin1String("release")) {
        QTest::mouseRelease(items, Qt::LeftButton, {}, w.row(words.at(1).toInt()));
    } else if (verb == QLatin1String("release-outside")) {
        // A point to the right of the viewport and above it, so the release falls outside the open
        // list.
        QTest::mouseRelease(items, Qt::LeftButton, {}, QPoint(items->width() + 30, -40));
    } else if (verb == QLatin1String("right")) {
        QTest::mouseClick(items, Qt::RightButton, {}, w.row(words.at(1).toInt()));
    } else if (verb == QLatin1String("right-box")) {
        QTest::mouseClick(w.list, Qt::RightButton);
    } else if (verb == QLatin1String("wheel")) {
        // The wheel goes to the open list's items when the list is open, and otherwise to the
        // closed box.
        wheel(w.isOpen() ? items : static_cast<QWidget *>(w.list));
    } else if (verb == QLatin1String("key")) {
        // Keys go to the popup view while the list is open, and otherwise to the box.
        QTest::keyClick(w.isOpen() ? static_cast<QWidget *>(w.view()) : w.list, kKeys.value(words.at(1)));
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
    }
}

} // namespace

class TestDropList : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void onlyAPickChanges_data();
    void onlyAPickChanges();
    void addingItemsChangesNothingShown_data();
    void addingItemsChangesNothingShown();
    void escOnTheClosedBoxReachesTheWindow();
    void listDropsDown200PixelsWith22PixelRows();
};

void TestDropList::initTestCase()
{
    // QComboBox ignores releases in the list for a double-click interval
    // after it opens; without that grace every release below is one that
    // QComboBox itself would turn into a pick.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(0);
    mapFontFamilies();
}

void TestDropList::onlyAPickChanges_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<bool>("openAfter");

    // A pick emits three signals in this order: ListClosed, still at 0 with the hint; ItemChosen,
    // with the new index 3 but the old text; and ContentChanged, with index 3 and 三月.
    const QStringList pickThree = {QStringLiteral("ListClosed 0 月份"), QStringLiteral("ItemChosen 3 月份"),
                                   QStringLiteral("ContentChanged 3 三月")};
    QTest::newRow("pick: press and release on item 3")
        << QStringList{"open", "press 3", "release 3"} << 3 << "三月" << pickThree << false;
    // Picking the item that is already chosen still emits all three signals again.
    QTest::newRow("same item twice: ItemChosen twice")
        << QStringList{"open", "press 3", "release 3", "open", "press 3", "release 3"} << 3 << "三月"
        << QStringList{pickThree + QStringList{"ListClosed 3 三月", "ItemChosen 3 三月", "ContentChanged 3 三月"}}
        << false;
    QTest::newRow("another pick replaces the first")
        << QStringList{"open", "press 3", "release 3", "open", "press 1", "release 1"} << 1 << "正月"
        << QStringList{pickThree + QStringList{"ListClosed 3 三月", "ItemChosen 1 三月", "ContentChanged 1 正月"}}
        << false;
    // The rows from here on expect an empty log. A release that does not end a pick on the same
    // item neither picks nor closes the list, so openAfter is true.
    QTest::newRow("pressed on one item, released on another")
        << QStringList{"open", "press 2", "release 5"} << 0 << "月份" << QStringList{} << true;
    QTest::newRow("pressed on an item, released outside the list")
        << QStringList{"open", "press 2", "release-outside"} << 0 << "月份" << QStringList{} << true;
    QTest::newRow("dragged from the box, released on an item")
        << QStringList{"box-press", "release 4"} << 0 << "月份" << QStringList{} << true;
    // Esc in the open list closes it without a pick, so only ListClosed is logged.
    QTest::newRow("closed with Esc, no pick")
        << QStringList{"open", "key Esc"} << 0 << "月份" << QStringList{"ListClosed 0 月份"} << false;
    // On the closed box, arrows, Enter, Space and F4 neither pick nor open the list.
    QTest::newRow("arrows, Enter, Space and F4 on the closed box")
        << QStringList{"key Down", "key Down", "key Enter", "key Return", "key Space", "key F4", "key Up"} << 0
        << "月份" << QStringList{} << false;
    QTest::newRow("arrows, Enter and Space in the open list")
        << QStringList{"open", "key Down", "key Down", "key Enter", "key Return", "key Space", "key F4"} << 0
        << "月份" << QStringList{} << true;
    QTest::newRow("keys after a pick keep it")
        << QStringList{"open", "press 3", "release 3", "key Down", "key Up", "key Enter"} << 3 << "三月" << pickThree
        << false;
    QTest::newRow("wheel on the closed box") << QStringList{"wheel", "wheel"} << 0 << "月份" << QStringList{} << false;
    QTest::newRow("wheel on the open list")
        << QStringList{"open", "wheel", "wheel"} << 0 << "月份" << QStringList{} << true;
    QTest::newRow("right button on the box") << QStringList{"right-box"} << 0 << "月份" << QStringList{} << false;
    QTest::newRow("right button on an item")
        << QStringList{"open", "right 3"} << 0 << "月份" << QStringList{} << true;
    QTest::newRow("right press, left release on the same item")
        << QStringList{"open", "right 3", "release 3"} << 0 << "月份" << QStringList{} << true;
}

// The steps run in order, and the function returns at the first failed step so the later steps do
// not act on a broken state. The log is compared as one joined string so that a mismatch shows the
// whole sequence.
void TestDropList::onlyAPickChanges()
{
    QFETCH(QStringList, steps);
    QFETCH(int, selected);
    QFETCH(QString, content);
    QFETCH(QStringList, log);
    QFETCH(bool, openAfter);
    Window w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    QCOMPARE(w.list->selectedIndex(), 0);
    QCOMPARE(w.list->contentText(), kHint);

    for (const QString &step : steps) {
        act(w, step);
        if (QTest::currentTestFailed())
            return;
    }
    QCOMPARE(w.log.join(QLatin1Char('|')), log.join(QLatin1Char('|')));
    QCOMPARE(w.list->selectedIndex(), selected);
    // The SelectedIndex property must agree with selectedIndex().
    QCOMPARE(w.list->property("SelectedIndex").toInt(), selected);
    QCOMPARE(w.list->contentText(), content);
    QCOMPARE(w.isOpen(), openAfter);
}

void TestDropList::addingItemsChangesNothingShown_data()
{
    QTest::addColumn<QString>("hint");
    QTest::newRow("with a hint") << kHint;
    QTest::newRow("without a hint") << QString();
}

// addListItem returns the new item's 1-based position, so the first month gives 1. itemText is
// 0-based: itemText(10) is kMonths[10], 冬月. Adding items leaves the index at 0, the content at the
// hint (even an empty one), and emits no signal.
void TestDropList::addingItemsChangesNothingShown()
{
    QFETCH(QString, hint);
    DropList list;
    list.setHintText(hint);
    QSignalSpy closed(&list, &DropList::ListClosed);
    QSignalSpy chosen(&list, &DropList::ItemChosen);
    QSignalSpy changed(&list, &DropList::ContentChanged);
    for (int i = 0; i < kMonths.size(); ++i)
        QCOMPARE(list.addListItem(kMonths.at(i)), i + 1);
    QCOMPARE(list.count(), kMonths.size());
    QCOMPARE(list.itemText(10), QStringLiteral("冬月"));
    QCOMPARE(list.selectedIndex(), 0);
    QCOMPARE(list.contentText(), hint);
    QCOMPARE(closed.count() + chosen.count() + changed.count(), 0);
}

// With the list closed and focused, Esc is not consumed by the box. It reaches the window's
// keyPressEvent exactly once.
void TestDropList::escOnTheClosedBoxReachesTheWindow()
{
    Window w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    w.list->setFocus();
    QSignalSpy reached(&w, &Window::keyReached);
    QTest::keyClick(w.list, Qt::Key_Escape);
    QCOMPARE(reached.count(), 1);
    QCOMPARE(reached.at(0).at(0).toInt(), int(Qt::Key_Escape));
}

// The popup is 200 px high and as wide as the box, and its top left sits right under the box. Rows
// are 22 px high, so row 2 starts at y = 22.
void TestDropList::listDropsDown200PixelsWith22PixelRows()
{
    Window w;
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    act(w, QStringLiteral("open"));
    const QWidget *popup = w.view()->window();
    QCOMPARE(popup->height(), 200);
    QCOMPARE(popup->width(), w.list->width());
    QCOMPARE(popup->mapToGlobal(QPoint(0, 0)), w.list->mapToGlobal(QPoint(0, w.list->height())));
    QCOMPARE(w.view()->visualRect(w.view()->model()->index(0, 0)).height(), 22);
    QCOMPARE(w.view()->visualRect(w.view()->model()->index(1, 0)).top(), 22);
}

QTEST_MAIN(TestDropList)
#include "tst_drop_list.moc"
