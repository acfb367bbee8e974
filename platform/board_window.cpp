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
    // The native window has just been made (and named by Qt); it is not
    // mapped yet, so no window manager sees the name.
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::WinIdChange)
        clearWindowName(internalWinId());
    return handled;
}

void BoardWindow::closeEvent(QCloseEvent *event)
{
    event->accept();
    Q_EMIT WillBeDestroyed();
}

void BoardWindow::resizeEvent(QResizeEvent *event)
{
    for (SkinFrame *frame : findChildren<SkinFrame *>(QString(), Qt::FindDirectChildrenOnly))
        frame->setGeometry(rect());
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
    QWidget::showEvent(event);
}
