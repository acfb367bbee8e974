/*
 * Paints a stretched face picture one pixel in from the frame's edge and reports the region it
 * shows. A press on the frame starts a window-system move or resize; where that fails, m_drag
 * holds the start and mouse moves carry it out. Stretched faces are cached for the two latest
 * sizes. They are taken ready-made from resources where possible, else decoded and stretched.
 * Setting a new face empties that cache and emits shownRegionChanged.
 */
#include "skin_frame.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "frame_button.h"
#include "ready_made.h"
#include "resources.h"

namespace {

// Only called for the Resize zone: matching corners give diagonal arrows, a lone left or right
// edge gives the horizontal arrow, and a lone top or bottom edge gives the vertical one.
Qt::CursorShape resizeShape(Qt::Edges edges)
{
    if (edges == (Qt::TopEdge | Qt::LeftEdge) || edges == (Qt::BottomEdge | Qt::RightEdge))
        return Qt::SizeFDiagCursor;
    if (edges == (Qt::TopEdge | Qt::RightEdge) || edges == (Qt::BottomEdge | Qt::LeftEdge))
        return Qt::SizeBDiagCursor;
    if (edges & (Qt::LeftEdge | Qt::RightEdge))
        return Qt::SizeHorCursor;
    return Qt::SizeVerCursor;
}

} // namespace

FrameHit frameZoneAt(const QSize &windowSize, const QPoint &pos)
{
    const int band = SkinFrame::kResizeBand;
    Qt::Edges edges;
    // With width 300 and band 5, x 297 counts as the right edge, since 297 >= 295.
    if (pos.x() < band)
        edges |= Qt::LeftEdge;
    else if (pos.x() >= windowSize.width() - band)
        edges |= Qt::RightEdge;
    if (pos.y() < band)
        edges |= Qt::TopEdge;
    else if (pos.y() >= windowSize.height() - band)
        edges |= Qt::BottomEdge;
    // The resize bands take precedence over the title band, so (2, 10) resizes from the left
    // instead of moving.
    if (edges)
        return {FrameZone::Resize, edges};
    if (pos.y() < SkinFrame::kTitleBand)
        return {FrameZone::TitleBand, {}};
    return {FrameZone::Body, {}};
}

SkinFrame::SkinFrame(QWidget *parent)
    : QWidget(parent),
      m_minimise(new FrameButton(QStringLiteral("minimise"), QStringLiteral("最小化"), this)),
      m_maximise(new FrameButton(QStringLiteral("maximise"), QStringLiteral("最大化"), this)),
      m_close(new FrameButton(QStringLiteral("close"), QStringLiteral("关闭"), this))
{
    // Lets the face's transparent pixels show what lies behind the window.
    setAttribute(Qt::WA_TranslucentBackground);
    setMouseTracking(true); // the resize arrows follow the pointer

    connect(m_minimise, &FrameButton::clicked, this, [this] { window()->showMinimized(); });
    connect(m_maximise, &FrameButton::clicked, this, &SkinFrame::toggleMaximised);
    connect(m_close, &FrameButton::clicked, this, [this] { window()->close(); });
    layoutButtons();
}

void SkinFrame::setBackgroundPicture(const QString &path)
{
    m_resource = path;
    // Clearing m_face makes scaledFace work from these bytes, ready-made or decoded.
    m_faceBytes = resourceBytes(path);
    m_face = QImage();
    // Emptying both cache entries forces the next paint to stretch the face afresh.
    m_scaled = {};
    Q_EMIT shownRegionChanged();
    update();
}

void SkinFrame::setFaceImage(const QImage &face)
{
    // Without bytes, takeReadyMade declines, so the given image is always stretched.
    m_faceBytes.clear();
    m_face = face.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_scaled = {};
    Q_EMIT shownRegionChanged();
    update();
}

SkinFrame::ScaledFace &SkinFrame::scaledFace()
{
    const QSize target = readymade::paintedSize(size());
    // After the swap, a window switching between two sizes (maximise, restore) finds each in slot
    // 0 without rescaling.
    if (m_scaled[0].size == target)
        return m_scaled[0];
    std::swap(m_scaled[0], m_scaled[1]);
    if (m_scaled[0].size == target)
        return m_scaled[0];

    // Neither size matched: the entry used before the latest is overwritten, and the latest stays
    // in slot 1.
    ScaledFace &entry = m_scaled[0];
    entry = ScaledFace{};
    entry.size = target;
    if (takeReadyMade(entry))
        return entry;
    QImage face = m_face;
    if (face.isNull() && !m_faceBytes.isEmpty()) {
        face = QImage::fromData(m_faceBytes, "PNG").convertToFormat(QImage::Format_ARGB32_Premultiplied);
        // A window that keeps its size needs only the stretched face; once
        // it has been resized, the decoded one is kept for the next size.
        if (m_scaled[1].size.isValid())
            m_face = face;
    }
    // An empty target leaves the image null, and paintEvent then draws nothing.
    if (!face.isNull() && !target.isEmpty())
        entry.image = readymade::stretched(face, target);
    return entry;
}

bool SkinFrame::takeReadyMade(ScaledFace &entry) const
{
    // Only the built-in face comes ready-made, and only at the sizes the
    // program was built with.
    if (m_faceBytes.isEmpty())
        return false;
    const QSize size = entry.size;
    entry.image = readymade::imageInPlace(resourceInPlace(readymade::pixelsPath(m_resource, size)), size);
    if (entry.image.isNull())
        return false;
    const QByteArray region = resourceInPlace(readymade::regionPath(m_resource, size));
    // Without a ready-made region, regionTraced stays false and shownRegion traces it from the
    // pixels.
    if (!region.isEmpty()) {
        entry.region = readymade::regionFromBytes(region);
        entry.regionTraced = true;
    }
    return true;
}

QRegion SkinFrame::shownRegion()
{
    ScaledFace &face = scaledFace();
    if (!face.regionTraced) {
        // Traced once per cache entry, on first request; a null image gives an empty region.
        face.region = face.image.isNull() ? QRegion() : readymade::visiblePixels(face.image);
        face.regionTraced = true;
    }
    // Asked again whenever a control shows or hides (the ring at every
    // reading): the many rectangles are put together once per size.
    if (!face.shown) {
        // Shifted by one pixel to match the inset at which paintEvent draws the face.
        QRegion region = face.region.translated(1, 1);
        for (int i = 0; i < kButtonCount; ++i)
            region += buttonGeometry(i);
        face.shown = region;
    }
    return *face.shown;
}

QRect SkinFrame::buttonGeometry(int i) const
{
    // Minimise, maximise, close from left to right, the group against the
    // top right corner.
    const int side = FrameButton::kSide;
    // For the close button (i 2), left is width − 6 − side, so its right edge sits 6 pixels in
    // from the frame's right.
    const int left = width() - kButtonsRight - (kButtonCount - i) * side;
    return QRect(left, kButtonsTop, side, side);
}

void SkinFrame::layoutButtons()
{
    // The order must match buttonGeometry's indices: minimise, maximise, close.
    FrameButton *const group[kButtonCount] = {m_minimise, m_maximise, m_close};
    for (int i = 0; i < kButtonCount; ++i)
        group[i]->setGeometry(buttonGeometry(i));
}

void SkinFrame::followWindowState()
{
    if (window()->isMaximized())
        m_maximise->setPictureSet(QStringLiteral("restore"), QStringLiteral("还原"));
    else
        m_maximise->setPictureSet(QStringLiteral("maximise"), QStringLiteral("最大化"));
    // Drops any resize arrow; a maximised window never sets one again in mouseMoveEvent.
    unsetCursor();
}

void SkinFrame::toggleMaximised()
{
    // The window system carries these out in its own time; the pictures
    // follow the state change it reports.
    QWidget *w = window();
    // A minimised or maximised window returns to normal; only a normal one is maximised.
    if (w->isMinimized() || w->isMaximized())
        w->showNormal();
    else
        w->showMaximized();
}

void SkinFrame::paintEvent(QPaintEvent *)
{
    const ScaledFace &face = scaledFace();
    if (face.image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(QPoint(1, 1), face.image);
}

void SkinFrame::resizeEvent(QResizeEvent *event)
{
    // The button group is kept against the right edge at the new width.
    layoutButtons();
    QWidget::resizeEvent(event);
}

void SkinFrame::showEvent(QShowEvent *event)
{
    followWindowState();
    QWidget::showEvent(event);
}

void SkinFrame::mousePressEvent(QMouseEvent *event)
{
    QWidget *w = window();
    // A maximised window is neither moved nor resized by the mouse.
    if (event->button() != Qt::LeftButton || w->isMaximized())
        return;
    // The press is mapped into the window's coordinates, where the zones are measured.
    const FrameHit hit = frameZoneAt(w->size(), mapTo(w, event->position().toPoint()));
    QWindow *handle = w->windowHandle();
    // Any zone but Resize, the body included, moves the window; with no native window, started is
    // false and m_drag takes over.
    const bool started = handle
        && (hit.zone == FrameZone::Resize ? handle->startSystemResize(hit.edges) : handle->startSystemMove());
    // Without a window manager (or with one that cannot) follow the pointer
    // ourselves.
    m_drag.active = !started;
    // Edges stay empty outside the resize bands, which tells dragTo to move.
    m_drag.edges = hit.edges;
    m_drag.pressGlobal = event->globalPosition().toPoint();
    m_drag.startGeometry = w->geometry();
}

void SkinFrame::mouseMoveEvent(QMouseEvent *event)
{
    if (m_drag.active) {
        dragTo(event->globalPosition().toPoint());
        return;
    }
    QWidget *w = window();
    const FrameHit hit = frameZoneAt(w->size(), mapTo(w, event->position().toPoint()));
    if (hit.zone == FrameZone::Resize && !w->isMaximized())
        setCursor(resizeShape(hit.edges));
    else
        unsetCursor(); // the window's own pointer
}

void SkinFrame::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (m_drag.active)
        dragTo(event->globalPosition().toPoint());
    // Every left release ends the drag, whoever carried it out.
    m_drag = {};
}

void SkinFrame::dragTo(const QPoint &globalPos)
{
    QWidget *w = window();
    const QPoint delta = globalPos - m_drag.pressGlobal;
    const QRect start = m_drag.startGeometry;
    if (!m_drag.edges) {
        w->move(start.topLeft() + delta);
        return;
    }
    const QSize least = w->minimumSize();
    QRect r = start;
    if (m_drag.edges & Qt::LeftEdge)
        r.setLeft(std::min(start.left() + delta.x(), start.right() + 1 - least.width()));
    if (m_drag.edges & Qt::RightEdge)
        r.setRight(std::max(start.right() + delta.x(), start.left() + least.width() - 1));
    if (m_drag.edges & Qt::TopEdge)
        r.setTop(std::min(start.top() + delta.y(), start.bottom() + 1 - least.height()));
    if (m_drag.edges & Qt::BottomEdge)
        r.setBottom(std::max(start.bottom() + delta.y(), start.top() + least.height() - 1));
    w->setGeometry(r);
}
