#include "picture_box.h"

#include "picture_measures.h"
#include "ready_made.h"
#include "resources.h"
#include "skin.h"

#include <QPainter>

#include <cstring>

namespace {

const QString kSkinPath = QStringLiteral(":/skins/picture-box.png");
constexpr int kSkinMargin = measures::kPictureBoxSkinMargin;

} // namespace

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

void PictureBox::setPicture(const QByteArray &png)
{
    // The same picture again, or nothing again, changes nothing on screen:
    // no repaint (every walk empties the seal box, empty already before the
    // first reading).
    const bool same = png.isEmpty() ? m_bytes.isEmpty()
                                    : png.constData() == m_bytes.constData() && png.size() == m_bytes.size();
    m_bytes = png;
    if (!same)
        repaint();
}

void PictureBox::setPictureResource(const QString &path)
{
    m_resource = path;
    setPicture(path.isEmpty() ? QByteArray() : resourceBytes(path));
}

void PictureBox::setDisplayMode(int mode)
{
    m_displayMode = mode;
    invalidate();
    update();
}

void PictureBox::setVisibleFlag(bool on) { setVisible(on); }

int PictureBox::drawnAlpha() const { return qBound(0, m_opacity, 255); }

void PictureBox::setOpacity(int value)
{
    const int before = drawnAlpha();
    m_opacity = value;
    if (drawnAlpha() != before)
        repaint();
}

void PictureBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    invalidate();
}

// The look is built when it is first painted, not on every setting: a box
// that stays hidden (the ring until the first reading) never decodes its
// picture, and the start-up settings build it once, not once each.
void PictureBox::invalidate()
{
    m_looks = {};
}

const QImage &PictureBox::currentLook()
{
    const auto fits = [this](const Look &look) {
        // Built-in pictures are the same bytes in place: no need to compare them.
        const bool sameBytes = (look.bytes.constData() == m_bytes.constData() && look.bytes.size() == m_bytes.size())
            || look.bytes == m_bytes;
        return look.built && sameBytes && look.image.devicePixelRatio() == devicePixelRatioF();
    };
    if (!fits(m_looks[0])) {
        std::swap(m_looks[0], m_looks[1]);
        if (!fits(m_looks[0])) {
            // The bare look is the panel that the new one is copied from.
            QImage replaced = m_looks[0].bytes.isEmpty() ? QImage() : std::move(m_looks[0].image);
            m_looks[0] = {m_bytes, compose(std::move(replaced)), true};
        }
    }
    return m_looks[0].image;
}

// The bare panel at the box's size: the empty box's look where it is built
// (the seal box keeps it from start-up on), else the skin drawn afresh.
QImage PictureBox::panel() const
{
    const qreal ratio = devicePixelRatioF();
    for (const Look &look : m_looks) {
        if (look.built && look.bytes.isEmpty() && !look.image.isNull() && look.image.devicePixelRatio() == ratio)
            return look.image;
    }
    QImage image(size() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    drawSkin(painter, rect(), kSkinPath, kSkinMargin);
    return image;
}

QImage PictureBox::compose(QImage replaced) const
{
    if (width() <= 0 || height() <= 0)
        return {};
    QImage image = panel();
    if (m_bytes.isEmpty())
        return image;
    // Over a copy of the bare look, in the memory of the look it replaces
    // where that fits: a seal after another costs no fresh memory.
    if (replaced.isDetached() && replaced.size() == image.size() && replaced.format() == image.format()
        && replaced.bytesPerLine() == image.bytesPerLine()) {
        std::memcpy(replaced.bits(), image.constBits(), std::size_t(image.sizeInBytes()));
        replaced.setDevicePixelRatio(image.devicePixelRatio());
        image = std::move(replaced);
    } else {
        image.detach(); // the bare look stays bare
    }
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    drawPicture(painter);
    painter.end();
    return image;
}

void PictureBox::drawPicture(QPainter &painter) const
{
    if (m_bytes.isEmpty())
        return;
    // Stretched, aspect not kept, into the panel less its border. A smooth
    // scale: the ring is shrunk to less than half its size. A built-in
    // picture comes ready-made at the size its box draws it, read in place;
    // any other is decoded and scaled here, and not kept: the box never
    // changes size, and the bytes stay.
    const QRect content = rect().marginsRemoved(QMargins(kSkinMargin, kSkinMargin, kSkinMargin, kSkinMargin));
    if (content.isEmpty())
        return;
    const QSize pixels = content.size() * painter.device()->devicePixelRatioF();
    if (const QString path = builtInPicturePath(m_bytes); !path.isEmpty()) {
        const QImage ready = readymade::imageInPlace(resourceInPlace(readymade::pixelsPath(path, pixels)), pixels);
        if (!ready.isNull()) {
            painter.drawImage(content, ready);
            return;
        }
    }
    const QImage picture = QImage::fromData(m_bytes, "PNG");
    if (!picture.isNull())
        painter.drawImage(content, readymade::stretched(picture, pixels));
}

// The opacity fades the whole box, panel included: a ring box shown at
// opacity 0 must not flash its grey panel before the picture fades in.
void PictureBox::paintEvent(QPaintEvent *)
{
    // Fully transparent draws nothing: the ring, shown at 0 for its fade,
    // builds its look at the fade's first step.
    if (drawnAlpha() == 0)
        return;
    const QImage &look = currentLook();
    if (look.isNull())
        return;
    QPainter painter(this);
    painter.setOpacity(drawnAlpha() / 255.0);
    painter.drawImage(QPointF(0, 0), look);
}
