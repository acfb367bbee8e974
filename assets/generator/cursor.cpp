// The mouse pointer: a green arrow pointing up and left with a soft shadow.
// Its tip is at the hotspot the program sets.
#include "picture_measures.h"
#include "pictures.h"
#include "raster.h"

#include <QLinearGradient>
#include <QPainter>

namespace gen {

// Draws the pointer in a 32-pixel square: a blurred, offset copy of the arrow is laid down as a
// dark-green shadow, the painted arrow goes over it, and near-invisible pixels are cleared before
// saving.
void writeCursor(const QString &dir)
{
    constexpr int S = 32;
    const QPointF tip(measures::kPointerHotspotX, measures::kPointerHotspotY);
    const qreal k = 1.17;
    QPolygonF arrow;
    // The corners are offsets from the tip, scaled by k; the first offset is (0, 0), so the tip
    // sits exactly on the hotspot. With k = 1.17 the widest corner, x 12, lands about 14 pixels
    // right of it.
    for (const QPointF &pt : {QPointF(0, 0), QPointF(0, 17), QPointF(4, 13.2), QPointF(7.2, 20.2),
                              QPointF(10, 19), QPointF(6.9, 12.2), QPointF(12, 12.2)})
        arrow << tip + pt * k;

    const Plane shadowShape = coverage(S, S, [&](QPainter &p) {
        p.setPen(QPen(Qt::black, 1.4));
        p.setBrush(Qt::black);
        // The shadow is cast 1.6 pixels right and 2 down.
        p.drawPolygon(arrow.translated(1.6, 2.0));
    });
    const Plane shadow = blur(shadowShape, 1);
    Canvas c(S, S);
    for (int y = 0; y < S; ++y)
        for (int x = 0; x < S; ++x)
            c(x, y) = rgba(QColor(0, 24, 0), 0.5f * shadow(x, y));
    c.over(painted(S, S, [&](QPainter &p) {
        QLinearGradient g(tip, tip + QPointF(12, 20));
        g.setColorAt(0, QColor(170, 255, 120));
        g.setColorAt(0.5, QColor(40, 200, 60));
        g.setColorAt(1, QColor(10, 130, 40));
        p.setBrush(g);
        p.setPen(QPen(QColor(0, 80, 20), 1.1, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
        p.drawPolygon(arrow);
    }));
    // Pixels under 2% alpha become fully transparent, so the blur's faint fringe leaves no stray
    // specks.
    for (Rgba &p : c.p) {
        if (p.a < 0.02f)
            p = {};
    }
    savePng(toImage(c), dir + QStringLiteral("/pictures/cursor.png"));
}

} // namespace gen
