// The start button's picture and the window icon: a hand in blue outline in a
// reckoning gesture, the thumb tip meeting the index fingertip, the other
// fingers raised. The ground is green at alpha 3 so the whole square takes the mouse.
#include "pictures.h"
#include "raster.h"

#include <QPainter>
#include <QPainterPath>

namespace gen {
namespace {

const QColor Outline(0, 81, 255);
const QColor Fill(255, 255, 255);
const QColor Ground(0, 255, 0, 3);
constexpr qreal Line = 5.0;

QPainterPath capsule(QPointF a, QPointF b)
{
    QPainterPath p(a);
    p.lineTo(b);
    return p;
}

// A stroked limb: outline then body, so later limbs overlap earlier ones cleanly.
void limb(QPainter &p, const QPainterPath &spine, qreal width, bool outline)
{
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(outline ? Outline : Fill, outline ? width + 2 * Line : width, Qt::SolidLine,
                  Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(spine);
}

void shape(QPainter &p, const QPainterPath &area, bool outline)
{
    p.setPen(outline ? QPen(Outline, 2 * Line, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : Qt::NoPen);
    p.setBrush(outline ? Outline : Fill);
    p.drawPath(area);
}

void crease(QPainter &p, QPointF a, QPointF b)
{
    p.setPen(QPen(Outline, 3.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
}

} // namespace

void writeStartHand(const QString &dir)
{
    QImage image(231, 230, QImage::Format_ARGB32);
    image.fill(Ground);
    QImage art(231, 230, QImage::Format_ARGB32_Premultiplied);
    art.fill(Qt::transparent);
    {
        QPainter p(&art);
        p.setRenderHint(QPainter::Antialiasing);

        QPainterPath palm;
        palm.setFillRule(Qt::WindingFill);
        palm.addRoundedRect(QRectF(92, 110, 82, 88), 30, 30);
        palm.addRect(QRectF(104, 170, 56, 64));                       // wrist
        const QPainterPath middle = capsule({120, 120}, {121, 34});
        const QPainterPath ring = capsule({143, 124}, {150, 46});
        const QPainterPath little = capsule({163, 134}, {178, 80});

        // the thumb rises from the heel of the hand to meet the index fingertip
        QPainterPath thumb(QPointF(118, 176));
        thumb.cubicTo(86, 178, 62, 164, 54, 140);
        thumb.cubicTo(50, 126, 54, 110, 62, 96);

        // palm, thumb and the raised fingers share one silhouette
        for (bool outline : {true, false}) {
            shape(p, palm, outline);
            limb(p, thumb, 23, outline);
            limb(p, middle, 22, outline);
            limb(p, ring, 21, outline);
            limb(p, little, 18, outline);
        }
        // where the raised fingers part
        crease(p, {131.5, 120}, {132, 74});
        crease(p, {154, 126}, {160, 96});
        // finger joints
        for (const QLineF &l : {QLineF(113, 64, 128, 64), QLineF(113, 92, 128, 92), QLineF(142, 74, 156, 75),
                                QLineF(140, 100, 154, 101), QLineF(165, 102, 177, 106)})
            crease(p, l.p1(), l.p2());

        // the index finger bends over, in front, to the thumb
        QPainterPath index(QPointF(104, 128));
        index.cubicTo(102, 100, 100, 78, 88, 70);
        index.cubicTo(76, 62, 62, 70, 62, 88);
        for (bool outline : {true, false})
            limb(p, index, 20, outline);
        crease(p, {92, 88}, {104, 80});                                // index joint
        crease(p, {48, 134}, {64, 130});                               // thumb joint
        // palm lines
        p.setPen(QPen(Outline, 3.0, Qt::SolidLine, Qt::RoundCap));
        QPainterPath heart(QPointF(170, 140));
        heart.quadTo(146, 144, 124, 134);
        QPainterPath life(QPointF(112, 140));
        life.quadTo(108, 160, 126, 184);
        p.drawPath(heart);
        p.drawPath(life);
    }
    QPainter p(&image);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.drawImage(0, 0, art);
    p.end();
    savePng(image, dir + QStringLiteral("/pictures/start-hand.png"));
}

} // namespace gen
