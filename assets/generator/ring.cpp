// The ring: fire on the lower left running into water with drops on the
// upper right, round an empty centre.
#include "picture_measures.h"
#include "pictures.h"
#include "raster.h"

#include <QPainter>
#include <QRadialGradient>

#include <cmath>

namespace gen {
namespace {

constexpr int S = 658;
constexpr float C = S / 2.f;
constexpr float R = 252.f;          // middle of the band
constexpr float Pi = 3.14159265f;

// 1 on the fire side (lower left), 0 on the water side (upper right),
// with ragged meeting zones at the upper left and lower right.
float fireShare(float angle, float wobble)
{
    // screen angle: 0 right, pi/2 down; the fire centre sits at 135 degrees
    const float d = std::cos(angle - 0.75f * Pi);
    return smoothstep(-0.28f, 0.28f, d + 0.25f * wobble);
}

// Noise along the ring without a seam: two evaluations whose seams lie on
// opposite sides, each faded out where its own seam is.
template <typename F>
float around(float angle, F noiseAt)
{
    const float a1 = angle;                                        // seam at +-pi
    const float a2 = angle < 0.f ? angle + 2.f * Pi : angle;       // seam at 0
    const float w = 0.5f - 0.5f * std::cos(angle);                 // 0 at angle 0, 1 at pi
    return mix(noiseAt((a1 + Pi) * R), noiseAt(a2 * R + 4000.f), w);
}

} // namespace

void writeRing(const QString &dir)
{
    Canvas c(S, S);
    const Ramp fire{{{0.f, rgba(QColor(120, 10, 0), 0.f)},
                     {0.2f, rgba(QColor(190, 40, 0), 0.35f)},
                     {0.45f, rgba(QColor(235, 90, 10), 0.9f)},
                     {0.7f, rgba(QColor(255, 160, 30), 1.f)},
                     {0.9f, rgba(QColor(255, 220, 110), 1.f)},
                     {1.f, rgba(QColor(255, 250, 215), 1.f)}}};
    for (int y = 0; y < S; ++y) {
        for (int x = 0; x < S; ++x) {
            const float dx = float(x) + 0.5f - C, dy = float(y) + 0.5f - C;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float a = std::atan2(dy, dx);
            const float t = (r - R) / 40.f;                       // across the band
            const float wob = around(a, [](float arc) { return fbm(arc / 90.f, 0.f, 3, 51); });
            const float share = fireShare(a, wob);

            // fire: tongues licking outwards, brightest in the middle of the band
            const float tongues = around(a, [&](float arc) {
                return ridged(arc / 34.f, (r - R) / 26.f - 0.8f * fbm(arc / 60.f, r / 60.f, 2, 52), 4, 53);
            });
            const float across = (r - R + 14.f * around(a, [&](float arc) { return fbm(arc / 40.f, r / 40.f, 3, 54); })) / 40.f;
            float heat = std::exp(-across * across * 1.6f) * (0.55f + 0.6f * tongues);
            heat += smoothstep(0.f, 1.6f, across) * (1.f - smoothstep(1.2f, 2.4f, across)) *
                    smoothstep(0.45f, 0.95f, tongues) * 0.7f;    // flames reaching out
            heat = clamp01(heat);
            Rgba f = fire.at(heat);

            // water: a glassy ribbon with flowing streaks and a highlight near its inner edge
            const float wt = t + around(a, [&](float arc) {
                return 0.18f * fbm(arc / 70.f, 3.f, 3, 55) + 0.06f * std::sin(arc / 7.f + 3.f * fbm(arc / 50.f, 1.f, 2, 57));
            });
            const float band = 1.f - smoothstep(0.72f, 0.98f, std::fabs(wt));
            const float streak = around(a, [&](float arc) { return fbm(arc / 110.f, wt * 2.2f, 4, 56); });
            const float crest = std::exp(-std::pow((wt + 0.42f) / 0.12f, 2.f));
            const float foam = smoothstep(0.25f, 0.6f, streak) * 0.35f;
            const float depth = 1.f - std::fabs(wt);
            QColor water = QColor::fromRgbF(clamp01(0.04f + 0.25f * foam + 0.8f * crest),
                                            clamp01(0.32f + 0.3f * depth + 0.3f * foam + 0.6f * crest),
                                            clamp01(0.75f + 0.2f * depth + 0.3f * crest));
            Rgba w = rgba(water, band * clamp01(0.82f + 0.18f * crest + 0.1f * foam));

            // where they meet, steam: a lighter, thinner mix
            Rgba px = lerp(w, f, share);
            const float meet = share * (1.f - share) * 4.f;
            px = lerp(px, rgba(QColor(230, 236, 245), 0.6f * band), meet * 0.35f);
            c.over(x, y, px);
        }
    }

    // drops thrown off the water
    Canvas drops = painted(S, S, [](QPainter &p) {
        Lcg rng(20240607u);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 46; ++i) {
            const float a = rng.range(-0.5f * Pi - 0.35f, 0.35f);           // upper right
            const float side = rng.next() < 0.65f ? 1.f : -1.f;
            const float r = R + side * rng.range(44.f, 68.f);
            const float size = rng.range(2.5f, 7.5f);
            const QPointF at(C + r * std::cos(a), C + r * std::sin(a));
            // drops lean along their flight, away from the band
            p.save();
            p.translate(at);
            p.rotate(a * 180.f / Pi);
            QRadialGradient body(QPointF(0, 0), size * 1.3);
            body.setColorAt(0.0, QColor(150, 215, 255, 200));
            body.setColorAt(0.7, QColor(40, 130, 245, 225));
            body.setColorAt(1.0, QColor(10, 50, 170, 240));
            p.setBrush(body);
            p.drawEllipse(QPointF(0, 0), size * 1.3, size);
            p.setBrush(QColor(255, 255, 255, 235));
            p.drawEllipse(QPointF(-size * 0.35, -size * 0.35), size * 0.32, size * 0.26);
            p.restore();
        }
    });
    c.over(drops);
    for (Rgba &p : c.p) {
        if (p.a < 0.004f)
            p = {};
    }
    const QString path = dir + QStringLiteral("/pictures/ring.png");
    savePng(toImage(c), path);
    // As the ring box draws it, so its first fade decodes nothing.
    saveReadyMade(path, QSize(measures::kRingDrawnSide, measures::kRingDrawnSide));
}

} // namespace gen
