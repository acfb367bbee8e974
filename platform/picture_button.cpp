#include "picture_button.h"

#include <QPainter>
#include <QResource>

PictureButton::PictureButton(QWidget *parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    connect(this, &QAbstractButton::clicked, this, &PictureButton::Clicked);
}

void PictureButton::setCaption(const QString &caption)
{
    setText(caption);
    repaint();
}

void PictureButton::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

int PictureButton::fontPixelSize() const { return font().pixelSize(); }

void PictureButton::setFontPixelSize(int px)
{
    QFont f = font();
    f.setPixelSize(px);
    setFont(f);
}

void PictureButton::setPicture(const QByteArray &png)
{
    m_bytes = png;
    m_image = png.isEmpty() ? QImage() : QImage::fromData(png);
    repaint();
}

void PictureButton::setPictureResource(const QString &path)
{
    m_resource = path;
    QResource res(path);
    setPicture(res.isValid() ? QByteArray::fromRawData(reinterpret_cast<const char *>(res.data()), int(res.size()))
                             : QByteArray());
}

void PictureButton::setPictureWidth(int px)
{
    m_pictureWidth = px;
    repaint();
}

void PictureButton::setPictureHeight(int px)
{
    m_pictureHeight = px;
    repaint();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_textColor);
    painter.drawText(rect(), Qt::AlignBottom | Qt::AlignHCenter, text());
}
