#include "picture_button.h"

#include "fonts.h"
#include "picture_measures.h"
#include "resources.h"
#include "skin.h"

#include <QCursor>
#include <QEnterEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace {

const QString kNormalSkin = QStringLiteral(":/skins/button-normal.png");
const QString kHoverSkin = QStringLiteral(":/skins/button-hover.png");
const QString kPressedSkin = QStringLiteral(":/skins/button-pressed.png");
const QString kFocusSkin = QStringLiteral(":/skins/button-focus.png");
constexpr int kSkinMargin = measures::kButtonSkinMargin;
// Between the picture and the caption beneath it.
constexpr int kCaptionGap = 3;


} // namespace

PictureButton::PictureButton(QWidget *parent) : QAbstractButton(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void PictureButton::setCaption(const QString &caption)
{
    // On QAbstractButton, so that screen readers read it.
    setText(caption);
    repaint();
}

void PictureButton::setTextColor(const QColor &color)
{
    m_textColor = color;
    update();
}

int PictureButton::fontPixelSize() const { return font().pixelSize(); }

void PictureButton::setFontPixelSize(int px) { applyFontPixelSize(*this, px); }

void PictureButton::setPicture(const QByteArray &png)
{
    m_bytes = png;
    m_image = png.isEmpty() ? QImage() : QImage::fromData(png, "PNG");
    scalePicture();
    repaint();
}

void PictureButton::setPictureResource(const QString &path)
{
    m_resource = path;
    setPicture(path.isEmpty() ? QByteArray() : resourceBytes(path));
}

void PictureButton::setPictureWidth(int px)
{
    m_pictureWidth = px;
    scalePicture();
    repaint();
}

void PictureButton::setPictureHeight(int px)
{
    m_pictureHeight = px;
    scalePicture();
    repaint();
}

void PictureButton::scalePicture()
{
    m_scaled = QImage();
    if (m_image.isNull() || m_pictureWidth <= 0 || m_pictureHeight <= 0)
        return;
    const qreal ratio = devicePixelRatioF();
    m_scaled = m_image.scaled(QSize(m_pictureWidth, m_pictureHeight) * ratio, Qt::IgnoreAspectRatio,
                              Qt::SmoothTransformation);
    m_scaled.setDevicePixelRatio(ratio);
}

bool PictureButton::event(QEvent *event)
{
    // A mnemonic in the caption would let a key click the button.
    if (event->type() == QEvent::Shortcut)
        return true;
    return QAbstractButton::event(event);
}

void PictureButton::mouseReleaseEvent(QMouseEvent *event)
{
    // QAbstractButton already tracks a left press that is released over the
    // button; clicked() itself is also raised by Space and by assistive tools.
    const bool click = event->button() == Qt::LeftButton && isDown() && hitButton(event->position().toPoint());
    QAbstractButton::mouseReleaseEvent(event);
    if (click)
        Q_EMIT Clicked();
}

// No key does anything here; ignored keys go on to the window (Esc closes it).
void PictureButton::keyPressEvent(QKeyEvent *event) { event->ignore(); }
void PictureButton::keyReleaseEvent(QKeyEvent *event) { event->ignore(); }

void PictureButton::enterEvent(QEnterEvent *event)
{
    QAbstractButton::enterEvent(event);
    update();
    const QPoint at = event->position().toPoint();
    Q_EMIT MouseEntered(at.x(), at.y());
}

void PictureButton::leaveEvent(QEvent *event)
{
    QAbstractButton::leaveEvent(event);
    update();
    const QPoint at = mapFromGlobal(QCursor::pos());
    Q_EMIT MouseLeft(at.x(), at.y());
}

void PictureButton::focusInEvent(QFocusEvent *event)
{
    QAbstractButton::focusInEvent(event);
    update();
}

void PictureButton::focusOutEvent(QFocusEvent *event)
{
    QAbstractButton::focusOutEvent(event);
    update();
}

void PictureButton::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    drawSkin(painter, rect(), skinPicture(), kSkinMargin);

    // Picture over caption, the pair centred as one block.
    const int captionHeight = text().isEmpty() ? 0 : fontMetrics().height();
    const int pictureHeight = qMax(0, m_pictureHeight);
    const int gap = (pictureHeight > 0 && captionHeight > 0) ? kCaptionGap : 0;
    const int top = (height() - (pictureHeight + gap + captionHeight)) / 2;
    const QRect pictureArea((width() - m_pictureWidth) / 2, top, m_pictureWidth, pictureHeight);
    const QRect captionArea(0, top + pictureHeight + gap, width(), captionHeight);
    drawPicture(painter, pictureArea);
    drawCaption(painter, captionArea);
}

// Pressed while the left button is held on it, hover while the pointer is
// over it, focus while it has the keyboard focus (after a click) and the
// pointer is elsewhere, normal otherwise.
const QString &PictureButton::skinPicture() const
{
    return isDown() ? kPressedSkin : underMouse() ? kHoverSkin : hasFocus() ? kFocusSkin : kNormalSkin;
}

void PictureButton::drawPicture(QPainter &painter, const QRect &area) const
{
    if (!m_scaled.isNull() && !area.isEmpty())
        painter.drawImage(area, m_scaled);
}

void PictureButton::drawCaption(QPainter &painter, const QRect &area) const
{
    if (text().isEmpty())
        return;
    painter.setPen(m_textColor);
    painter.setFont(font());
    painter.drawText(area, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, text());
}
