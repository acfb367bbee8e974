#include "picture_box.h"

#include <QPainter>
#include <QResource>

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void PictureBox::setPicture(const QByteArray &png)
{
    m_bytes = png;
    m_image = png.isEmpty() ? QImage() : QImage::fromData(png);
    repaint();
}

void PictureBox::setPictureResource(const QString &path)
{
    m_resource = path;
    QResource res(path);
    setPicture(res.isValid() ? QByteArray::fromRawData(reinterpret_cast<const char *>(res.data()), int(res.size()))
                             : QByteArray());
}

void PictureBox::setDisplayMode(int mode)
{
    m_displayMode = mode;
    update();
}

void PictureBox::setVisibleFlag(bool on) { setVisible(on); }

void PictureBox::setOpacity(int value)
{
    m_opacity = value;
    repaint();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(qBound(0, m_opacity, 255) / 255.0);
    if (!m_image.isNull())
        painter.drawImage(rect(), m_image);
}
