// The window as the description builds it: every control's kind, place,
// stacking and start values, and exactly the nine bound events.
#include <QApplication>
#include <QtTest>

#include "board.h"
#include "board_window.h"
#include "drop_list.h"
#include "glow_label.h"
#include "names.h"
#include "picture_box.h"
#include "picture_button.h"
#include "runtime.h"
#include "skin_frame.h"
#include "timer_control.h"

namespace {

// Returns the top-level BoardWindow named names::kWindow, or null if none was built. In that case
// every control lookup below is null too.
BoardWindow *boardWindow()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *window = qobject_cast<BoardWindow *>(w); window && window->objectName() == QString::fromUtf8(names::kWindow))
            return window;
    }
    return nullptr;
}

QWidget *control(const char *name)
{
    BoardWindow *window = boardWindow();
    // Direct children only, so a widget with the same name deeper in the tree cannot stand in for
    // the window's own control.
    return window ? window->findChild<QWidget *>(QString::fromUtf8(name), Qt::FindDirectChildrenOnly) : nullptr;
}

// The events bound on a control, as the run time's relays name them.
QStringList boundEvents(QObject *object)
{
    QStringList events;
    for (QObject *child : object->children()) {
        // Relays are recognised by exact class name rather than qobject_cast, so this needs no
        // relay type. Each relay's objectName is the event it stands for.
        if (qstrcmp(child->metaObject()->className(), "EventRelay") == 0)
            events << child->objectName();
    }
    // Sorting drops any dependence on creation order. The expected lists in this file are written
    // already sorted, for example Clicked, MouseEntered, MouseLeft.
    events.sort();
    return events;
}

// The family a control's text is drawn with: the installed family that
// stands in for the one the description names.
QString familyDrawnWith(const QWidget *control)
{
    // QFontInfo gives the family actually resolved, whereas font().family() returns the name
    // requested. labels() and lists() check both.
    return QFontInfo(control->font()).family();
}

const QString kKai = QStringLiteral("AR PL UKai CN");
const QString kHei = QStringLiteral("WenQuanYi Zen Hei");
const QString kMing = QStringLiteral("AR PL UMing CN");

} // namespace

class TestWindowDescription : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // The run time is set up before the window is loaded. Every later slot reads this one
        // window, so none may close or rebuild it.
        InitRuntime();
        LoadStartWindow(names::kWindow, BoundEvents, BoundEventCount);
        QVERIFY(boardWindow());
        // Waiting for exposure makes isVisible and geometry reflect the shown window in the checks
        // below.
        QVERIFY(QTest::qWaitForWindowExposed(boardWindow()));
    }

    void window()
    {
        BoardWindow *window = boardWindow();
        QCOMPARE(window->size(), QSize(650, 891));
        QVERIFY(window->windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(window->testAttribute(Qt::WA_TranslucentBackground));
        QVERIFY(window->windowTitle().isEmpty());
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        // Centred on the primary screen with integer division. On a 1920 by 1080 screen at the
        // origin, x = (1920 - 650) / 2 = 635 and y = (1080 - 891) / 2 = 94.
        QCOMPARE(window->pos(), QPoint(screen.x() + (screen.width() - 650) / 2, screen.y() + (screen.height() - 891) / 2));
        // The window itself binds two events. The rows below add seven more (three ItemChosen,
        // three on the button, one Tick), making nine in all.
        QCOMPARE(boundEvents(window), QStringList({QStringLiteral("Created"), QStringLiteral("WillBeDestroyed")}));
    }

    void controls_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QStringList>("events");

        const QStringList none;
        struct Row {
            const char *name, *kind;
            QRect place;
            bool visible;
            QStringList events;
        };
        // Rows run in the same top-first order that stacking() expects, 24 in all, one per direct
        // child widget.
        const Row rows[] = {
            {"标签EX14", "GlowLabel", {32, 814, 592, 66}, true, none},
            {"图片框EX1", "PictureBox", {213, 484, 250, 250}, true, none},
            {"图片框EX8", "PictureBox", {188, 449, 300, 300}, false, none},
            {"组合框EX4", "DropList", {488, 621, 160, 25}, true, none},
            {"标签EX12", "GlowLabel", {416, 520, 45, 45}, true, none},
            {"标签EX11", "GlowLabel", {451, 478, 45, 45}, true, none},
            {"标签EX10", "GlowLabel", {481, 425, 45, 45}, true, none},
            {"标签EX9", "GlowLabel", {508, 361, 45, 45}, true, none},
            {"标签EX8", "GlowLabel", {391, 270, 45, 45}, true, none},
            {"标签EX7", "GlowLabel", {307, 232, 45, 45}, true, none},
            {"标签EX6", "GlowLabel", {213, 258, 45, 45}, true, none},
            {"标签EX5", "GlowLabel", {217, 329, 45, 45}, true, none},
            {"标签EX4", "GlowLabel", {230, 403, 45, 45}, true, none},
            {"标签EX3", "GlowLabel", {251, 461, 45, 45}, true, none},
            {"标签EX2", "GlowLabel", {315, 457, 45, 45}, true, none},
            {"标签EX1", "GlowLabel", {373, 478, 45, 45}, true, none},
            {"标签EX21", "GlowLabel", {568, 549, 80, 43}, true, none},
            {"组合框EX3", "DropList", {488, 596, 160, 25}, true, {QStringLiteral("ItemChosen")}},
            {"组合框EX2", "DropList", {488, 571, 80, 25}, true, {QStringLiteral("ItemChosen")}},
            {"组合框EX1", "DropList", {488, 546, 80, 25}, true, {QStringLiteral("ItemChosen")}},
            {"标签EX13", "GlowLabel", {32, 770, 592, 57}, true, none},
            {"超级按钮EX1", "PictureButton", {496, 647, 130, 130}, true,
             {QStringLiteral("Clicked"), QStringLiteral("MouseEntered"), QStringLiteral("MouseLeft")}},
            {"时钟1", "TimerControl", {}, false, {QStringLiteral("Tick")}},
            {"窗口EX1", "SkinFrame", {0, 0, 650, 891}, true, none},
        };
        for (const Row &row : rows)
            QTest::newRow(row.name) << QString::fromUtf8(row.name) << QString::fromLatin1(row.kind) << row.place
                                    << row.visible << row.events;
    }

    void controls()
    {
        QFETCH(QString, name);
        QFETCH(QString, kind);
        QFETCH(QRect, place);
        QFETCH(bool, visible);
        QFETCH(QStringList, events);

        QWidget *widget = control(name.toUtf8().constData());
        QVERIFY(widget);
        // An unregistered class would silently fall back to its Qt base.
        QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), kind);
        // The timer's row gives an empty rectangle, so its geometry is not compared.
        if (kind != QLatin1String("TimerControl"))
            QCOMPARE(widget->geometry(), place);
        // isVisible needs the widget and all its ancestors shown. It holds for every row except
        // the hidden ring box and the timer.
        QCOMPARE(widget->isVisible(), visible);
        QCOMPARE(boundEvents(widget), events);
    }

    // The description lists the controls top first.
    void stacking()
    {
        const QStringList expected = {
            QStringLiteral("标签EX14"), QStringLiteral("图片框EX1"), QStringLiteral("图片框EX8"), QStringLiteral("组合框EX4"),
            QStringLiteral("标签EX12"), QStringLiteral("标签EX11"), QStringLiteral("标签EX10"), QStringLiteral("标签EX9"),
            QStringLiteral("标签EX8"),  QStringLiteral("标签EX7"),  QStringLiteral("标签EX6"),  QStringLiteral("标签EX5"),
            QStringLiteral("标签EX4"),  QStringLiteral("标签EX3"),  QStringLiteral("标签EX2"),  QStringLiteral("标签EX1"),
            QStringLiteral("标签EX21"), QStringLiteral("组合框EX3"), QStringLiteral("组合框EX2"), QStringLiteral("组合框EX1"),
            QStringLiteral("标签EX13"), QStringLiteral("超级按钮EX1"), QStringLiteral("时钟1"),   QStringLiteral("窗口EX1"),
        };
        // Qt keeps siblings bottom first.
        QStringList topFirst;
        // children() also holds non-widget objects such as relays, which are skipped. Prepending
        // turns Qt's bottom-first order into top-first, leaving the frame last, under everything.
        for (QObject *child : boardWindow()->children()) {
            if (child->isWidgetType())
                topFirst.prepend(child->objectName());
        }
        QCOMPARE(topFirst, expected);
    }

    void labels_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("drawnFamily");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<QColor>("color");
        QTest::addColumn<bool>("mouseThrough");
        QTest::addColumn<QString>("caption");

        const QColor red(255, 0, 0), blue(0, 96, 192);
        // The twelve palace labels share font, size, colour and an empty caption, and all let the
        // mouse through.
        for (int k = 1; k <= 12; ++k)
            QTest::addRow("palace %d", k) << QString::fromUtf8(names::kPalaceLabels[k - 1]) << QStringLiteral("楷体") << kKai << 40
                                          << red << true << QString();
        QTest::newRow("header") << QStringLiteral("标签EX13") << QStringLiteral("黑体") << kHei << 20 << blue << true
                                << QStringLiteral("衡枢启卜 是易经最高层次的预测学：奇门遁甲的算法！\r\n本程序采用 天罡掌决 算法");
        QTest::newRow("verse") << QStringLiteral("标签EX14") << QStringLiteral("黑体") << kHei << 18 << blue << true << QString();
        // The only label checked here that takes mouse input.
        QTest::newRow("caption") << QStringLiteral("标签EX21") << QStringLiteral("黑体") << kHei << 20 << blue << false
                                 << QStringLiteral("阴历");
    }

    void labels()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        QFETCH(QString, drawnFamily);
        QFETCH(int, pixelSize);
        QFETCH(QColor, color);
        QFETCH(bool, mouseThrough);
        QFETCH(QString, caption);

        auto *label = qobject_cast<GlowLabel *>(control(name.toUtf8().constData()));
        QVERIFY(label);
        // The requested family as the description names it; the next check is the installed
        // substitute actually drawn.
        QCOMPARE(label->font().family(), family);
        QCOMPARE(familyDrawnWith(label), drawnFamily);
        QCOMPARE(label->font().pixelSize(), pixelSize);
        QVERIFY(label->font().bold());
        QCOMPARE(label->textColor(), color);
        QCOMPARE(label->alignment(), Qt::AlignCenter);
        QVERIFY(label->wordWrap());
        QVERIFY(label->glow());
        QCOMPARE(label->mouseThrough(), mouseThrough);
        QCOMPARE(label->caption(), caption);
    }

    void pictureBoxes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("resource");
        // The seal box starts with no resource and an empty picture. The ring box has its
        // resource, though controls_data expects it hidden.
        QTest::newRow("seal") << QStringLiteral("图片框EX1") << QString();
        QTest::newRow("ring") << QStringLiteral("图片框EX8") << QStringLiteral(":/pictures/ring.png");
    }

    void pictureBoxes()
    {
        QFETCH(QString, name);
        QFETCH(QString, resource);
        auto *box = qobject_cast<PictureBox *>(control(name.toUtf8().constData()));
        QVERIFY(box);
        QCOMPARE(box->pictureResource(), resource);
        // Both boxes share the same display mode and opacity start values.
        QCOMPARE(box->displayMode(), 1);
        QCOMPARE(box->opacity(), 250);
        if (resource.isEmpty())
            QVERIFY(box->picture().isEmpty());
    }

    void lists_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        QTest::newRow("month") << QString::fromUtf8(names::kMonthList) << QStringLiteral("月份");
        QTest::newRow("day") << QString::fromUtf8(names::kDayList) << QStringLiteral("日");
        QTest::newRow("double-hour") << QString::fromUtf8(names::kHourList) << QStringLiteral("时辰");
        QTest::newRow("question") << QString::fromUtf8(names::kQuestionList) << QStringLiteral("卜事");
    }

    void lists()
    {
        QFETCH(QString, name);
        QFETCH(QString, hint);
        auto *list = qobject_cast<DropList *>(control(name.toUtf8().constData()));
        QVERIFY(list);
        QCOMPARE(list->hintText(), hint);
        // A list starts showing its hint as its content, with index 0 selected.
        QCOMPARE(list->contentText(), hint);
        QCOMPARE(list->selectedIndex(), 0);
        // The requested family is compared by name; the drawn family is checked separately through
        // QFontInfo.
        QCOMPARE(list->font().family(), QStringLiteral("宋体"));
        QCOMPARE(familyDrawnWith(list), kMing);
        QCOMPARE(list->font().pixelSize(), 12);
        QVERIFY(!list->font().bold());
    }

    void startButton()
    {
        auto *button = qobject_cast<PictureButton *>(control(names::kStartButton));
        QVERIFY(button);
        QCOMPARE(button->caption(), QStringLiteral("衡枢启卜"));
        // The picture size written here matches the 90 by 90 that the picture button tests lay out
        // and measure.
        QCOMPARE(button->pictureResource(), QStringLiteral(":/pictures/start-hand.png"));
        QCOMPARE(button->pictureWidth(), 90);
        QCOMPARE(button->pictureHeight(), 90);
        QCOMPARE(button->font().family(), QStringLiteral("宋体"));
        QCOMPARE(familyDrawnWith(button), kMing);
        QCOMPARE(button->font().pixelSize(), 18);
        QVERIFY(button->font().bold());
        QCOMPARE(button->textColor(), QColor(0, 96, 192));
    }

    void timerAndFrame()
    {
        auto *timer = qobject_cast<TimerControl *>(control(names::kFadeTimer));
        QVERIFY(timer);
        // A period of 0 leaves the timer stopped until something writes a period.
        QCOMPARE(timer->period(), 0);
        auto *frame = qobject_cast<SkinFrame *>(control(names::kFrame));
        QVERIFY(frame);
        QCOMPARE(frame->backgroundPicture(), QStringLiteral(":/pictures/face.png"));
    }
};

// initTestCase runs before every other slot and builds the window they all read.
QTEST_MAIN(TestWindowDescription)
#include "tst_window_description.moc"
