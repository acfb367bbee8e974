#include "skin_frame.h"

#include <QPainter>

SkinFrame::SkinFrame(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void SkinFrame::setBackgroundPicture(const QString &path)
{
    m_resource = path;
    m_face = QImage(path);
    update();
}

void SkinFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (!m_face.isNull())
        painter.drawImage(rect().adjusted(1, 1, -1, -1), m_face);
}
