#include "glow_label.h"

#include "fonts.h"
#include "glow.h"

#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

#include <memory>
#include <vector>

namespace {

constexpr int kTextAlpha = 254;
constexpr int kGlowAlpha = 235;
const QColor kGlowColor(255, 255, 255, kGlowAlpha);

// One laid-out text, line positions already set in label coordinates.
using Layouts = std::vector<std::unique_ptr<QTextLayout>>;

QString withLineBreaks(const QString &caption)
{
    QString text = caption;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

Layouts layOut(const QString &caption, const QFont &font, const QSize &box, Qt::Alignment align, bool wrap,
               int lineSpacing)
{
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(wrap ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);

    Layouts layouts;
    int lineCount = 0;
    const QStringList paragraphs = withLineBreaks(caption).split(QLatin1Char('\n'));
    for (const QString &paragraph : paragraphs) {
        auto layout = std::make_unique<QTextLayout>(paragraph, font);
        layout->setTextOption(option);
        layout->beginLayout();
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(box.width());
            ++lineCount;
        }
        layout->endLayout();
        layouts.push_back(std::move(layout));
    }

    const QFontMetricsF metrics(font);
    const qreal step = lineSpacing > 0 ? qreal(lineSpacing) : metrics.lineSpacing();
    const qreal blockHeight = metrics.ascent() + (lineCount - 1) * step + metrics.descent();
    qreal top = 0;
    if (align & Qt::AlignVCenter)
        top = (box.height() - blockHeight) / 2;
    else if (align & Qt::AlignBottom)
        top = box.height() - blockHeight;

    qreal baseline = top + metrics.ascent();
    for (auto &layout : layouts) {
        for (int i = 0; i < layout->lineCount(); ++i) {
            QTextLine line = layout->lineAt(i);
            qreal x = 0;
            if (align & Qt::AlignHCenter)
                x = (box.width() - line.naturalTextWidth()) / 2;
            else if (align & Qt::AlignRight)
                x = box.width() - line.naturalTextWidth();
            line.setPosition(QPointF(x, baseline - line.ascent()));
            baseline += step;
        }
    }
    return layouts;
}

void drawLayouts(QPainter &painter, const Layouts &layouts, const QColor &color)
{
    painter.setPen(color);
    for (const auto &layout : layouts)
        layout->draw(&painter, QPointF(0, 0));
}

// The text in the glow colour, blurred into a soft halo under the text.
void drawGlow(QImage &target, const Layouts &layouts)
{
    QImage layer(target.size(), QImage::Format_RGBA8888_Premultiplied);
    layer.setDevicePixelRatio(target.devicePixelRatio());
    layer.fill(Qt::transparent);
    {
        QPainter painter(&layer);
        painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        drawLayouts(painter, layouts, kGlowColor);
    }
    QImage halo = glow::halo(layer);
    halo.setDevicePixelRatio(target.devicePixelRatio());
    QPainter painter(&target);
    painter.drawImage(QPointF(0, 0), halo);
}

} // namespace

GlowLabel::GlowLabel(QWidget *parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
}

void GlowLabel::setCaption(const QString &caption)
{
    // An empty label draws nothing, so emptying it again changes nothing on
    // screen: no repaint (the board empties all twelve palace labels before
    // every walk, nearly all of them empty already).
    if (caption.isEmpty() && text().isEmpty())
        return;
    // The text lives on QLabel so that screen readers read it.
    setText(caption);
    repaint();
}

void GlowLabel::setTextColor(const QColor &color)
{
    m_textColor = color;
    invalidate();
    update();
}

int GlowLabel::fontPixelSize() const { return font().pixelSize(); }

void GlowLabel::setFontPixelSize(int px)
{
    applyFontPixelSize(*this, px); // rebuilt after the FontChange that follows
}

void GlowLabel::setGlow(bool on)
{
    m_glow = on;
    invalidate();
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
    invalidate();
    update();
}

void GlowLabel::resizeEvent(QResizeEvent *event)
{
    QLabel::resizeEvent(event);
    invalidate();
}

void GlowLabel::changeEvent(QEvent *event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        invalidate();
}

// A label that does not let the mouse through takes it and does nothing
// with it; QLabel would hand it on to its parent.
void GlowLabel::mousePressEvent(QMouseEvent *event) { event->accept(); }
void GlowLabel::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }
void GlowLabel::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }

// The look is built when it is next painted, not on every setting: the
// start-up settings of a label build it once, not once each.
void GlowLabel::invalidate()
{
    m_rendered = QImage();
    m_stale = true;
}

// A palace label flips between its branch and nothing: it builds its look
// once, and every later flash is one blit.
bool GlowLabel::lookIsCurrent() const
{
    return !m_stale && m_renderedText == text() && m_renderedAlignment == alignment()
        && m_renderedWrap == wordWrap() && m_rendered.devicePixelRatio() == devicePixelRatioF();
}

void GlowLabel::renderCaption()
{
    m_stale = false;
    m_renderedText = text();
    m_renderedAlignment = alignment();
    m_renderedWrap = wordWrap();
    m_rendered = QImage();
    if (text().isEmpty() || width() <= 0 || height() <= 0)
        return;
    const qreal ratio = devicePixelRatioF();
    QImage image(size() * ratio, QImage::Format_RGBA8888_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    // Laid out once for both layers.
    const Layouts layouts = layOut(text(), font(), size(), alignment(), wordWrap(), m_lineSpacing);
    if (m_glow)
        drawGlow(image, layouts);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    QColor color = m_textColor;
    color.setAlpha(kTextAlpha);
    drawLayouts(painter, layouts, color);
    painter.end();
    m_rendered = image;
}

void GlowLabel::paintEvent(QPaintEvent *)
{
    if (text().isEmpty())
        return;
    if (!lookIsCurrent())
        renderCaption();
    if (m_rendered.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_rendered);
}
