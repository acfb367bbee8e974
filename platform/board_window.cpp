#include "board_window.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QShortcut>
#include <QtGui/qguiapplication_platform.h>

#include <cstdlib>

#include <xcb/xcb.h>

#include "picture_measures.h"
#include "skin_frame.h"

namespace {

constexpr const char *kPointerPicture = ":/pictures/cursor.png";
constexpr const char *kIconPicture = ":/pictures/start-hand.png";
// Small enough for any use, large enough for the control buttons and the
// resize bands to stay apart.
constexpr QSize kLeastSize{120, 48};

// Where a picture has not landed, the standard pointer and no icon stay.
void applyPointer(QWidget *window)
{
    const QPixmap pointer(QString::fromLatin1(kPointerPicture));
    if (!pointer.isNull())
        window->setCursor(QCursor(pointer, measures::kPointerHotspotX, measures::kPointerHotspotY));
}

void applyIcon(QWidget *window)
{
    const QPixmap picture(QString::fromLatin1(kIconPicture));
    if (picture.isNull())
        return;
    QIcon icon(picture);
    // Ready-made small and large sizes for the taskbar and the task switcher.
    for (int side : {16, 32, 48})
        icon.addPixmap(picture.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    window->setWindowIcon(icon);
}

// Qt names a window whose title is empty after the application, and the
// taskbar and task switcher would show that name. The board has no name
// anywhere: give the window manager an empty one, as its old-style name
// already is.
void clearWindowName(WId window)
{
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *connection = x11 ? x11->connection() : nullptr;
    if (!connection || !window)
        return;
    const auto intern = [connection](const char *name) {
        return xcb_intern_atom(connection, false, uint16_t(qstrlen(name)), name);
    };
    const xcb_intern_atom_cookie_t cookies[] = {intern("_NET_WM_NAME"), intern("UTF8_STRING")};
    xcb_atom_t atoms[2] = {XCB_ATOM_NONE, XCB_ATOM_NONE};
    for (int i = 0; i < 2; ++i) {
        if (xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(connection, cookies[i], nullptr)) {
            atoms[i] = reply->atom;
            std::free(reply);
        }
    }
    if (atoms[0] == XCB_ATOM_NONE || atoms[1] == XCB_ATOM_NONE)
        return;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window), atoms[0], atoms[1], 8, 0, nullptr);
    xcb_flush(connection);
}

} // namespace

BoardWindow::BoardWindow(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QString());
    setWindowOpacity(1.0);
    setMinimumSize(kLeastSize);
    applyPointer(this);
    applyIcon(this);
    // A shortcut, so that Esc closes the window whichever control has focus.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close, Qt::WindowShortcut);
}

void BoardWindow::centreOnPrimaryScreen()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // C++ division truncates toward zero, as the placement rule asks.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
}

bool BoardWindow::event(QEvent *event)
{
    // Every control's showing, hiding, moving and resizing changes the shape.
    if (event->type() == QEvent::ChildAdded) {
        if (QObject *child = static_cast<QChildEvent *>(event)->child(); child->isWidgetType())
            child->installEventFilter(this);
    } else if (event->type() == QEvent::ChildPolished) {
        // A new face changes the shape too.
        if (auto *skin = qobject_cast<SkinFrame *>(static_cast<QChildEvent *>(event)->child()))
            connect(skin, &SkinFrame::shownRegionChanged, this, &BoardWindow::updateInputRegion,
                    Qt::UniqueConnection);
    }
    // The native window has just been made (and named by Qt); it is not
    // mapped yet, so no window manager sees the name.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WinIdChange)
        clearWindowName(internalWinId());
    return handled;
}

bool BoardWindow::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Move:
    case QEvent::Resize:
        if (watched->parent() == this)
            updateInputRegion();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void BoardWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange) {
        if (SkinFrame *skin = frame())
            skin->followWindowState();
    }
    QWidget::changeEvent(event);
}

void BoardWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT WillBeDestroyed();
}

void BoardWindow::resizeEvent(QResizeEvent *event)
{
    if (SkinFrame *skin = frame())
        skin->setGeometry(rect()); // which reshapes the window
    QWidget::resizeEvent(event);
}

void BoardWindow::showEvent(QShowEvent *event)
{
    // The window's pointer holds over every control, and over the lists'
    // drop-downs, which are windows of their own; only the frame's resize
    // band shows the system's arrows.
    for (QWidget *control : findChildren<QWidget *>()) {
        if (control->isWindow())
            control->setCursor(cursor());
        else if (control->testAttribute(Qt::WA_SetCursor))
            control->unsetCursor();
    }
    // The controls have all been shown by now: the shape is made once, and
    // before the window is mapped, so its first frame already has it.
    m_shaped = true;
    updateInputRegion();
    QWidget::showEvent(event);
}

SkinFrame *BoardWindow::frame() const
{
    return findChild<SkinFrame *>(QString(), Qt::FindDirectChildrenOnly);
}

void BoardWindow::updateInputRegion()
{
    // Until it has been shown nothing can be clicked; the many place and
    // size settings of start-up then cost no region at all.
    if (!m_shaped)
        return;
    // The few control rectangles first, then one union with the face's
    // many-rectangle region.
    QRegion controls;
    QRegion face;
    for (QObject *child : children()) {
        auto *control = qobject_cast<QWidget *>(child);
        if (!control || control->isWindow() || control->testAttribute(Qt::WA_DontShowOnScreen)
            || !control->isVisibleTo(this))
            continue;
        if (auto *skin = qobject_cast<SkinFrame *>(control))
            face += skin->shownRegion().translated(skin->pos());
        else
            controls += control->geometry();
    }
    const QRegion region = face | controls;
    if (region != mask())
        setMask(region);
}
