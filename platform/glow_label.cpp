#include "glow_label.h"

#include <QPainter>

GlowLabel::GlowLabel(QWidget *parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
}

void GlowLabel::setCaption(const QString &caption)
{
    setText(caption);
    repaint();
}

void GlowLabel::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

int GlowLabel::fontPixelSize() const { return font().pixelSize(); }

void GlowLabel::setFontPixelSize(int px)
{
    QFont f = font();
    f.setPixelSize(px);
    setFont(f);
}

void GlowLabel::setGlow(bool on)
{
    m_glow = on;
    update();
}

void GlowLabel::setMouseThrough(bool on)
{
    m_mouseThrough = on;
    setAttribute(Qt::WA_TransparentForMouseEvents, on);
}

void GlowLabel::setLineSpacing(int px)
{
    m_lineSpacing = px;
    update();
}

void GlowLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(m_textColor);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, text());
}
