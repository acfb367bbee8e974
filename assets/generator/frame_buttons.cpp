// The frame's window buttons: minimise, maximise, restore and close, each in a
// normal, hover and pressed state, square with a palette.
#include "picture_measures.h"
#include "pictures.h"
#include "raster.h"

#include <QMap>
#include <QPainter>

#include <cstdio>
#include <cstdlib>

namespace gen {
namespace {

// The glyph coordinates in drawGlyph are fixed and centred near 15, so they fit a side of about
// 30; changing this side does not move them.
constexpr int S = measures::kFrameButtonSide;

enum class Glyph { Minimise, Maximise, Restore, Close };

// Every glyph is a white stroke with no fill; writeButton repaints the same strokes in a dark tone
// for the edge. Close uses a rounder, slightly wider pen, and restore draws the front square plus
// the visible corner of the one behind it.
void drawGlyph(QPainter &p, Glyph glyph)
{
    QPen pen(Qt::white, 2.0, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    switch (glyph) {
    case Glyph::Minimise:
        p.drawLine(QPointF(9, 20), QPointF(21, 20));
        break;
    case Glyph::Maximise:
        p.drawRect(QRectF(9, 9, 12, 12));
        break;
    case Glyph::Restore:
        p.drawRect(QRectF(8, 12, 10, 10));
        p.drawPolyline(QPolygonF({QPointF(12, 12), QPointF(12, 8), QPointF(22, 8), QPointF(22, 18), QPointF(18, 18)}));
        break;
    case Glyph::Close:
        pen.setCapStyle(Qt::RoundCap);
        pen.setWidthF(2.2);
        p.setPen(pen);
        p.drawLine(QPointF(10, 10), QPointF(20, 20));
        p.drawLine(QPointF(20, 10), QPointF(10, 20));
        break;
    }
}

// Straight ARGB to a palette image with alpha in its colour table; the few
// anti-aliased shades of a 30 x 30 button always fit in 256 entries.
QImage toPalette(const QImage &argb)
{
    // Every fully transparent pixel is stored as colour 0, whatever its RGB, so all invisible
    // pixels share one table entry.
    QMap<QRgb, int> index;          // ordered, so the table is the same every run
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            QRgb c = argb.pixel(x, y);
            if (qAlpha(c) == 0)
                c = 0;
            index.insert(c, 0);
        }
    // More than 256 distinct colours cannot be indexed, so the generator stops with status 1
    // instead of writing a lossy image.
    if (index.size() > 256) {
        std::fprintf(stderr, "assetgen: a window button needs %d colours\n", int(index.size()));
        std::exit(1);
    }
    QVector<QRgb> table;
    // A second walk numbers the colours in key order, so table entry i holds the i-th smallest
    // ARGB value.
    for (auto it = index.begin(); it != index.end(); ++it) {
        it.value() = table.size();
        table.append(it.key());
    }
    QImage out(argb.size(), QImage::Format_Indexed8);
    out.setColorTable(table);
    for (int y = 0; y < argb.height(); ++y)
        for (int x = 0; x < argb.width(); ++x) {
            QRgb c = argb.pixel(x, y);
            // Transparent pixels are collapsed the same way as in the first pass, so the lookup
            // always finds an entry.
            out.setPixel(x, y, uint(index.value(qAlpha(c) == 0 ? 0 : c)));
        }
    return out;
}

// Builds one state of one button and saves it as frame/<name>-<state>.png in palette form. The
// layers are an optional rounded ground, a dark copy of the glyph nudged 0.8 pixels down and right
// at 35% opacity, and then the white glyph.
void writeButton(const QString &dir, const char *name, Glyph glyph, const char *state, const QColor &ground)
{
    const Canvas c = painted(S, S, [&](QPainter &p) {
        // The normal state passes a fully transparent ground, so no plate is drawn under its
        // glyph.
        if (ground.alpha() > 0) {
            p.setPen(Qt::NoPen);
            p.setBrush(ground);
            p.drawRoundedRect(QRectF(1, 1, S - 2, S - 2), 3, 3);
        }
        // a faint dark edge keeps the white glyph readable over light smoke
        p.save();
        p.translate(0.8, 0.8);
        p.setOpacity(0.35);
        QPainter *pp = &p;
        pp->setCompositionMode(QPainter::CompositionMode_SourceOver);
        QImage shade(S, S, QImage::Format_ARGB32_Premultiplied);
        shade.fill(Qt::transparent);
        {
            // The glyph goes into its own image, and SourceIn then replaces its colour with the
            // dark tone while keeping its antialiased alpha. The inner scope ends this painter
            // before the image is drawn.
            QPainter sp(&shade);
            sp.setRenderHint(QPainter::Antialiasing);
            drawGlyph(sp, glyph);
            sp.setCompositionMode(QPainter::CompositionMode_SourceIn);
            sp.fillRect(shade.rect(), QColor(20, 24, 32));
        }
        p.drawImage(0, 0, shade);
        // Restoring drops the offset and the opacity, so the white glyph lands unshifted and fully
        // opaque.
        p.restore();
        drawGlyph(p, glyph);
    });
    savePng(toPalette(toImage(c)), dir + QStringLiteral("/frame/%1-%2.png").arg(QLatin1String(name), QLatin1String(state)));
}

} // namespace

void writeFrameButtons(const QString &dir)
{
    const struct {
        const char *name;
        Glyph glyph;
    } buttons[] = {{"minimise", Glyph::Minimise}, {"maximise", Glyph::Maximise},
                   {"restore", Glyph::Restore}, {"close", Glyph::Close}};
    // Each glyph gets three states, twelve images in all. Close gets red grounds and the others
    // translucent greys, with pressed darker and more opaque than hover.
    for (const auto &b : buttons) {
        const bool close = b.glyph == Glyph::Close;
        writeButton(dir, b.name, b.glyph, "normal", QColor(0, 0, 0, 0));
        writeButton(dir, b.name, b.glyph, "hover", close ? QColor(232, 17, 35, 225) : QColor(128, 128, 128, 120));
        writeButton(dir, b.name, b.glyph, "pressed", close ? QColor(160, 10, 22, 235) : QColor(80, 80, 80, 170));
    }
}

} // namespace gen
