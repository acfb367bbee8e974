// The three seals: 天罡 over 加孟 / 加仲 / 加季 as glossy glass-blue brush
// characters with a soft light-blue glow on a transparent ground.
#include "picture_measures.h"
#include "pictures.h"
#include "raster.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

namespace gen {
namespace {

constexpr int S = 658;
constexpr int GlyphPx = 232;
constexpr int Pitch = 238;                    // between character centres
const QRgb HiddenBlue = qRgb(6, 22, 74);      // colour kept in the transparent pixels

Plane glyphs(const QString &text)
{
    QFont font(QStringLiteral("AR PL UKai CN"));
    font.setPixelSize(GlyphPx);
    font.setStyleStrategy(QFont::PreferAntialias);
    return coverage(S, S, [&](QPainter &p) {
        for (int i = 0; i < 4; ++i) {
            const QPointF centre(S / 2.0 + (i % 2 ? 0.5 : -0.5) * Pitch, S / 2.0 + (i / 2 ? 0.5 : -0.5) * Pitch);
            QPainterPath path;
            path.addText(0, 0, font, text.mid(i, 1));
            const QRectF box = path.boundingRect();
            const QPainterPath placed = path.translated(centre - box.center());
            p.fillPath(placed, Qt::black);
            // a fuller brush reads better once the seal is shrunk into its box
            p.strokePath(placed, QPen(Qt::black, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        }
    });
}

void writeSeal(const QString &dir, int n, const QString &text)
{
    const Plane ink = glyphs(text);
    const Plane height = blur(ink, 4);
    const Plane inner = blur(ink, 2);
    const Plane glow = blur(ink, 9);
    const Plane glowWide = blur(ink, 22);

    Canvas c(S, S);
    for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x) {
            // glow behind the strokes
            const float g = clamp01(glow(x, y) * 1.6f) * 0.55f + clamp01(glowWide(x, y) * 1.8f) * 0.35f;
            const float ga = smoothstep(0.03f, 1.f, g);
            c.over(x, y, rgba(QColor(140, 200, 255), ga));

            const float m = ink(x, y);
            if (m <= 0.f)
                continue;
            // glass: rounded strokes lit from the upper left, deep blue within,
            // a sharp white gloss and a bright edge where the glass thins
            const float gx = height.at(x + 1, y) - height.at(x - 1, y);
            const float gy = height.at(x, y + 1) - height.at(x, y - 1);
            const float nx = -gx * 6.f, ny = -gy * 6.f;
            const float nz = 1.f;
            const float len = std::sqrt(nx * nx + ny * ny + nz * nz);
            const float lx = -0.5f, ly = -0.6f, lz = 0.62f;
            const float diffuse = clamp01((nx * lx + ny * ly + nz * lz) / len);
            // half vector towards the viewer
            const float hx = lx, hy = ly, hz = lz + 1.f;
            const float hl = std::sqrt(hx * hx + hy * hy + hz * hz);
            const float specular = std::pow(clamp01((nx * hx + ny * hy + nz * hz) / (len * hl)), 40.f);
            const float depth = inner(x, y);
            const float rowTop = float(y % (S / 2)) / float(S / 2);       // gloss on the upper part of a row
            const float sheen = 0.22f * (1.f - smoothstep(0.25f, 0.55f, rowTop));
            float r = 0.02f + 0.18f * diffuse + sheen;
            float gC = 0.16f + 0.40f * diffuse + sheen;
            float b = 0.55f + 0.45f * diffuse + sheen;
            const float edge = clamp01((1.f - depth) * 1.6f) * 0.5f;
            r += edge * 0.35f;
            gC += edge * 0.55f;
            b += edge * 0.4f;
            r = clamp01(r + specular);
            gC = clamp01(gC + specular);
            b = clamp01(b + specular);
            const float alpha = m * clamp01(0.88f + 0.12f * diffuse + specular);
            c.over(x, y, rgba(QColor::fromRgbF(r, gC, clamp01(b)), alpha));
        }
    }
    for (Rgba &p : c.p) {
        if (p.a < 0.01f)
            p = {};
    }
    const QString path = dir + QStringLiteral("/pictures/seal-%1.png").arg(n);
    savePng(toImage(c, HiddenBlue), path);
    // As the seal box draws it, so a reading decodes nothing.
    saveReadyMade(path, QSize(measures::kSealDrawnSide, measures::kSealDrawnSide));
}

} // namespace

void writeSeals(const QString &dir)
{
    writeSeal(dir, 1, QStringLiteral("天罡加孟"));
    writeSeal(dir, 2, QStringLiteral("天罡加仲"));
    writeSeal(dir, 3, QStringLiteral("天罡加季"));
}

} // namespace gen
