#include "board_window.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>

#include "skin_frame.h"

BoardWindow::BoardWindow(QWidget *parent) : QWidget(parent)
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowTitle(QString());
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

void BoardWindow::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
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
