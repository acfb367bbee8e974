#include "drop_list.h"

#include "fonts.h"
#include "picture_measures.h"
#include "skin.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyledItemDelegate>

namespace {

const QString kNormalSkin = QStringLiteral(":/skins/list-normal.png");
const QString kHoverSkin = QStringLiteral(":/skins/list-hover.png");
const QString kPressedSkin = QStringLiteral(":/skins/list-pressed.png");
const QString kDisabledSkin = QStringLiteral(":/skins/list-disabled.png");
const QString kArrowPicture = QStringLiteral(":/skins/list-arrow.png");
constexpr int kSkinMargin = measures::kListSkinMargin;
constexpr int kTextIndent = 4;
constexpr int kArrowRightMargin = 5;
constexpr int kArrowWidth = measures::kListArrowWidth;
constexpr int kPopupHeight = 200;

class RowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), DropList::kRowHeight);
    }
};

// In the open list only Esc (closes it without a pick) and moving the
// highlight are let through; Enter, Space, F4 and the rest would pick or
// close with a pick.
bool isPassiveListKey(int key)
{
    switch (key) {
    case Qt::Key_Escape:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

DropList::DropList(QWidget *parent) : QComboBox(parent)
{
    setItemDelegate(new RowDelegate(this));
    // Installed after QComboBox's own filters, so these see the list's
    // events first and can keep QComboBox from picking.
    QAbstractItemView *list = view();
    list->installEventFilter(this);
    list->viewport()->installEventFilter(this);
    if (QWidget *popup = list->window(); popup != list)
        popup->installEventFilter(this);
}

void DropList::setHintText(const QString &hint)
{
    setPlaceholderText(hint);
    update();
}

int DropList::fontPixelSize() const { return font().pixelSize(); }

void DropList::setFontPixelSize(int px) { applyFontPixelSize(*this, px); }

QString DropList::contentText() const
{
    return currentIndex() < 0 ? placeholderText() : currentText();
}

int DropList::addListItem(const QString &text)
{
    // QComboBox makes the first item current when it has no hint text.
    const int shown = currentIndex();
    addItem(text);
    if (currentIndex() != shown)
        setCurrentIndex(shown);
    return count();
}

void DropList::showPopup()
{
    m_pressedRow = -1;
    QComboBox::showPopup();
    placePopup();
}

// Straight below the box (above it where the screen ends), as wide as the
// box, 200 px high or less for a short list.
void DropList::placePopup()
{
    QWidget *popup = view()->window();
    if (popup == view() || !popup->isVisible())
        return;
    const int frame = popup->height() - view()->viewport()->height();
    const int height = qMin(kPopupHeight, count() * kRowHeight + frame);
    QPoint at = mapToGlobal(QPoint(0, this->height()));
    if (const QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        if (at.y() + height > area.bottom() + 1 && mapToGlobal(QPoint(0, 0)).y() - height >= area.top())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - height);
    }
    popup->setGeometry(QRect(at, QSize(width(), height)));
}

bool DropList::eventFilter(QObject *watched, QEvent *event)
{
    QAbstractItemView *list = view();
    if (watched == list->viewport()) {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
            return filterListMouse(static_cast<QMouseEvent *>(event));
        default:
            break;
        }
    } else if (watched == list) {
        // QComboBox picks on the shortcut override of Enter and F4, before
        // the key press itself.
        switch (event->type()) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return !isPassiveListKey(static_cast<QKeyEvent *>(event)->key());
        default:
            break;
        }
    } else if (watched == list->window() && event->type() == QEvent::Hide) {
        m_pressedRow = -1;
        update();
        Q_EMIT ListClosed();
    }
    return QComboBox::eventFilter(watched, event);
}

// Returns true for the events QComboBox must not see: every release (it
// would pick whatever item lies under any button) and every press but the
// left one.
bool DropList::filterListMouse(QMouseEvent *event)
{
    QAbstractItemView *list = view();
    const QPoint at = event->position().toPoint();
    const QModelIndex item = list->viewport()->rect().contains(at) ? list->indexAt(at) : QModelIndex();
    if (event->button() != Qt::LeftButton)
        return true;
    if (event->type() == QEvent::MouseButtonRelease) {
        const int pressed = m_pressedRow;
        m_pressedRow = -1;
        if (pressed >= 0 && item.isValid() && item.row() == pressed)
            pick(pressed);
        return true;
    }
    // A press (the second press of a double click included).
    m_pressedRow = item.isValid() ? item.row() : -1;
    return false;
}

void DropList::pick(int row)
{
    hidePopup(); // raises ListClosed
    m_selected = row + 1;
    Q_EMIT ItemChosen();
    setCurrentIndex(row);
    repaint();
    Q_EMIT ContentChanged();
}

// The closed box ignores every key, so none of them changes the item and
// Esc goes on to the window.
void DropList::keyPressEvent(QKeyEvent *event) { event->ignore(); }
void DropList::keyReleaseEvent(QKeyEvent *event) { event->ignore(); }

// On the closed box the wheel does nothing (QComboBox would step the item).
void DropList::wheelEvent(QWheelEvent *event) { event->accept(); }

// QComboBox would search the items for committed input and select one.
void DropList::inputMethodEvent(QInputMethodEvent *event) { event->ignore(); }

void DropList::enterEvent(QEnterEvent *event)
{
    QComboBox::enterEvent(event);
    update();
}

void DropList::leaveEvent(QEvent *event)
{
    QComboBox::leaveEvent(event);
    update();
}

void DropList::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    drawSkin(painter, rect(), skinPicture(), kSkinMargin);
    drawContent(painter);
    drawArrow(painter);
}

const QString &DropList::skinPicture() const
{
    const bool open = view()->window() != view() && view()->window()->isVisible();
    return !isEnabled() ? kDisabledSkin : open ? kPressedSkin : underMouse() ? kHoverSkin : kNormalSkin;
}

void DropList::drawContent(QPainter &painter) const
{
    const QRect area = rect().adjusted(kTextIndent, 0, -(kArrowRightMargin + kArrowWidth + kTextIndent), 0);
    const QString shown = fontMetrics().elidedText(contentText(), Qt::ElideRight, area.width());
    painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Text));
    painter.setFont(font());
    painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void DropList::drawArrow(QPainter &painter) const
{
    const QPixmap arrow(kArrowPicture);
    if (arrow.isNull())
        return;
    const QSize size = arrow.deviceIndependentSize().toSize();
    const QPoint at(width() - kArrowRightMargin - size.width(), (height() - size.height()) / 2);
    painter.drawPixmap(at, arrow);
}
