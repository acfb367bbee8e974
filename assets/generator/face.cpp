// The window face: a glowing blue hand, palm out, thumb left, in blue flame and
// grey smoke. The palace labels of board/window.ui sit on the finger joints
// (亥 on the palm below the ring and little fingers), so the finger skeletons
// below run through the labels' centres, the tips' within 2 pixels; a test
// checks that the face is solid hand under every label's centre.
#include "ready_made.h"
#include "picture_measures.h"
#include "pictures.h"
#include "raster.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <vector>

namespace gen {
namespace {

constexpr int W = measures::kFaceWidth;
constexpr int H = measures::kFaceHeight;

struct Joint {
    QPointF at;
    float width;
    bool crease;      // a joint crease is drawn across the finger here
};
using Digit = std::vector<Joint>;

// From inside the palm to the end of the tip. Label centres: index 寅 卯 辰 巳,
// middle 丑 .. 午, ring 子 .. 未, little 戌 酉 .. 申.
const std::vector<Digit> &digits()
{
    static const std::vector<Digit> d = {
        {{{282, 565}, 66, false}, {{273, 483}, 60, true}, {{252, 425}, 57, true},
         {{239, 351}, 53, true}, {{235, 282}, 50, false}, {{234, 264}, 47, false}},
        {{{341, 565}, 68, false}, {{337, 479}, 62, true}, {{334, 417}, 59, true},
         {{331, 336}, 55, true}, {{329, 256}, 51, false}, {{328, 238}, 48, false}},
        {{{392, 575}, 66, false}, {{395, 500}, 60, true}, {{400, 443}, 57, true},
         {{408, 368}, 53, true}, {{413, 294}, 49, false}, {{414, 276}, 46, false}},
        {{{460, 565}, 58, false}, {{473, 500}, 52, true}, {{503, 447}, 48, true},
         {{518, 411}, 45, true}, {{530, 385}, 43, false}, {{536, 371}, 40, false}},
        // thumb
        {{{305, 705}, 84, false}, {{250, 645}, 76, false}, {{207, 588}, 64, true},
         {{176, 534}, 57, false}, {{160, 497}, 54, true}, {{151, 465}, 50, false},
         {{148, 451}, 47, false}},
    };
    return d;
}

void drawDigit(QPainter &p, const Digit &d)
{
    for (std::size_t i = 0; i < d.size(); ++i) {
        const QPointF c = d[i].at;
        const qreal r = d[i].width / 2;
        p.drawEllipse(c, r, r);
        if (i + 1 == d.size())
            break;
        const QPointF e = d[i + 1].at;
        const QPointF dir = e - c;
        const qreal len = std::hypot(dir.x(), dir.y());
        const QPointF n(-dir.y() / len, dir.x() / len);
        const qreal r2 = d[i + 1].width / 2;
        p.drawPolygon(QPolygonF({c + n * r, e + n * r2, e - n * r2, c - n * r}));
    }
}

QPainterPath palmPath()
{
    QPainterPath path(QPointF(244, 488));
    path.cubicTo(236, 520, 232, 560, 236, 600);             // side under the index
    path.cubicTo(240, 650, 262, 700, 282, 770);             // thenar to wrist
    path.cubicTo(290, 810, 290, 860, 292, 900);
    path.lineTo(460, 900);
    path.cubicTo(460, 850, 456, 810, 462, 780);
    path.cubicTo(480, 720, 500, 660, 503, 600);             // hypothenar edge
    path.cubicTo(505, 560, 502, 530, 497, 505);
    path.cubicTo(480, 492, 460, 495, 447, 506);             // little finger root
    path.cubicTo(440, 512, 432, 512, 426, 504);             // web ring / little
    path.cubicTo(400, 478, 330, 466, 290, 470);
    path.cubicTo(265, 472, 250, 478, 244, 488);
    // web between thumb and index
    QPainterPath web(QPointF(240, 500));
    web.cubicTo(228, 530, 214, 560, 200, 585);
    web.lineTo(262, 660);
    web.closeSubpath();
    return path.united(web);
}

Plane handMask()
{
    Plane m = coverage(W, H, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawPath(palmPath());
        for (const Digit &d : digits())
            drawDigit(p, d);
    });
    // the forearm sinks into the smoke at the foot
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            m(x, y) *= 1.f - smoothstep(770.f, 870.f, float(y));
    return m;
}

// Creases across the fingers and the main lines of the palm, as strokes.
void drawLines(QPainter &p, float width)
{
    p.setBrush(Qt::NoBrush);
    QPen pen(Qt::black, width, Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    for (const Digit &d : digits()) {
        for (std::size_t i = 1; i + 1 < d.size(); ++i) {
            if (!d[i].crease)
                continue;
            const QPointF c = d[i].at;
            const QPointF dir = d[i + 1].at - d[i - 1].at;
            const qreal len = std::hypot(dir.x(), dir.y());
            const QPointF u = dir / len;                      // along the finger, to the tip
            const QPointF n(-u.y(), u.x());
            const qreal half = d[i].width * 0.36;
            // two close creases, slightly bowed towards the tip
            for (qreal off : {-3.5, 3.5}) {
                QPainterPath crease(c - n * half + u * off);
                crease.quadTo(c + u * (off + 4.0), c + n * half + u * off);
                p.drawPath(crease);
            }
        }
    }
    // heart, head and life lines
    QPainterPath heart(QPointF(492, 560));
    heart.cubicTo(440, 548, 380, 548, 330, 520);
    heart.cubicTo(312, 510, 300, 505, 292, 498);
    QPainterPath head(QPointF(252, 548));
    head.cubicTo(300, 575, 380, 600, 470, 640);
    QPainterPath life(QPointF(250, 552));
    life.cubicTo(300, 600, 300, 700, 318, 770);
    pen.setWidthF(width * 1.3);
    p.setPen(pen);
    p.drawPath(heart);
    p.drawPath(head);
    p.drawPath(life);
}

} // namespace

void writeFace(const QString &dir)
{
    const Plane hand = handMask();
    const Plane soft = blur(hand, 7);
    const Plane round = blur(hand, 14);
    const Plane halo = blur(hand, 34);
    const Plane lines = coverage(W, H, [](QPainter &p) { drawLines(p, 2.2f); });
    const Plane linesGlow = blur(lines, 3);

    // Flames: the hand's outline, wobbled by noise, smeared upwards and cut into tongues.
    Plane source(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const float wx = float(x) + 14.f * fbm(x / 40.f, y / 40.f, 3, 11);
            const float wy = float(y) + 10.f * fbm(x / 40.f + 9.f, y / 40.f, 3, 12);
            const float outer = smoothstep(0.05f, 0.6f, soft.sample(wx, wy));
            source(x, y) = outer * (1.f - 0.85f * smoothstep(0.6f, 0.9f, round.sample(wx, wy)));
        }
    const Plane smear = riseSmear(source, 0.972f);
    Plane rise(W, H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            rise(x, y) = smear.sample(float(x) + 9.f * fbm(x / 55.f, y / 32.f, 3, 13), float(y));
    rise = blur(rise, 2);

    // Smoke lives round the hand, in a bank across the foot and behind the controls on the right.
    Plane smokeZone = coverage(W, H, [](QPainter &p) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        p.drawRoundedRect(QRectF(14, 748, 622, 143), 40, 40);     // header and verse
        p.drawRoundedRect(QRectF(470, 520, 180, 275), 30, 30);    // lists and start button
        p.drawEllipse(QPointF(600, 18), 70, 34);                  // behind the window buttons
    });
    smokeZone = blur(smokeZone, 14);
    const Plane handZone = blur(hand, 60);

    Canvas face(W, H);
    const Ramp smokeRamp{{{0.f, rgba(QColor(88, 94, 110))},
                          {0.5f, rgba(QColor(150, 156, 168))},
                          {1.f, rgba(QColor(222, 226, 232))}}};
    const Ramp flameRamp{{{0.f, rgba(QColor(10, 30, 140), 0.f)},
                          {0.25f, rgba(QColor(20, 60, 210), 0.45f)},
                          {0.55f, rgba(QColor(40, 130, 255), 0.8f)},
                          {0.8f, rgba(QColor(120, 205, 255), 0.95f)},
                          {1.f, rgba(QColor(225, 246, 255), 1.f)}}};

    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const float fx = float(x), fy = float(y);
            // smoke: domain-warped fractal noise
            const float qx = fbm(fx / 160.f, fy / 160.f - 3.f, 4, 21);
            const float qy = fbm(fx / 160.f + 5.f, fy / 160.f, 4, 22);
            const float density = fbm(fx / 90.f + 2.f * qx, fy / 120.f + 2.f * qy, 5, 23);
            const float wisps = clamp01(0.55f + 0.9f * density);
            const float bank = smokeZone(x, y);
            const float around = smoothstep(0.13f, 0.5f, handZone(x, y));
            float smokeA = std::max(clamp01(bank * (0.76f + 0.4f * wisps)), around * wisps * wisps * 0.75f);
            smokeA *= 1.f - 0.5f * hand(x, y);
            const float tone = clamp01(0.35f + 0.65f * wisps * (0.6f + 0.4f * bank));
            Rgba smoke = smokeRamp.at(tone);
            smoke = {smoke.r * smokeA, smoke.g * smokeA, smoke.b * smokeA, smokeA};
            face.over(x, y, smoke);

            // broad blue halo
            const float h = halo(x, y);
            face.over(x, y, rgba(QColor(40, 110, 255), 0.5f * smoothstep(0.04f, 0.6f, h)));

            // flames
            const float tongues = ridged(fx / 26.f, fy / 70.f + 0.6f * fbm(fx / 60.f, fy / 60.f, 2, 31), 4, 32);
            float f = rise(x, y) * smoothstep(0.25f, 0.95f, tongues);
            f = clamp01(f * 1.25f);
            face.over(x, y, flameRamp.at(f));

            // the hand itself: deep blue body, bright rim, lit like a rounded solid
            const float m = hand(x, y);
            if (m > 0.f) {
                const float gx = round.at(x + 1, y) - round.at(x - 1, y);
                const float gy = round.at(x, y + 1) - round.at(x, y - 1);
                const float light = clamp01(0.5f + 6.f * (-gx * 0.7f - gy * 0.7f));
                const float rim = clamp01((1.f - soft(x, y)) * 2.2f);
                const float core = smoothstep(0.55f, 1.f, round(x, y));
                const float veins = ridged(fx / 70.f, fy / 90.f, 3, 41);
                const float energy = smoothstep(0.78f, 0.97f, veins) * 0.5f;
                QColor body = QColor::fromRgbF(0.05f + 0.25f * light + 0.5f * rim + 0.3f * energy,
                                               0.20f + 0.35f * light + 0.55f * rim + 0.45f * energy,
                                               clamp01(0.62f + 0.3f * light + 0.3f * rim + 0.2f * energy));
                const float alpha = m * (0.80f + 0.12f * core + 0.2f * rim);
                face.over(x, y, rgba(body, clamp01(alpha)));
                // a soft inner light in the middle of the palm
                const float dx = (fx - 365.f) / 150.f, dy = (fy - 625.f) / 170.f;
                const float inner = std::exp(-(dx * dx + dy * dy) * 1.6f) * 0.35f * m;
                face.over(x, y, rgba(QColor(120, 200, 255), inner));
                // creases and palm lines glow pale
                const float ln = clamp01(lines(x, y) * 0.9f + linesGlow(x, y) * 0.6f) * m;
                face.over(x, y, rgba(QColor(215, 240, 255), ln));
            }

            // a thin veil of flame in front of the hand edges
            face.over(x, y, flameRamp.at(f * 0.55f));
        }
    }
    // no dust: cut the faintest haze to full transparency
    for (Rgba &p : face.p) {
        if (p.a < 0.012f)
            p = {};
    }
    const QString path = dir + QStringLiteral("/pictures/face.png");
    savePng(toImage(face), path);

    // The frame paints at the design size from this form, read in place, so
    // the program neither decodes, stretches nor traces the face at start.
    const QSize size = readymade::paintedSize(QSize(W, H));
    const QImage painted = saveReadyMade(path, size);
    saveBytes(readymade::regionBytes(readymade::visiblePixels(painted)), readymade::regionPath(path, size));
}

} // namespace gen
