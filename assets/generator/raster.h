// Float raster helpers for the offline picture generator: planes, a
// premultiplied canvas, blurs and seeded noise. Everything is deterministic.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainterPath>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

namespace gen {

float clamp01(float v);
float smoothstep(float e0, float e1, float x);
float mix(float a, float b, float t);

// One float channel.
struct Plane {
    int w = 0, h = 0;
    std::vector<float> v;
    Plane() = default;
    Plane(int width, int height, float fill = 0.f);
    float &operator()(int x, int y) { return v[std::size_t(y) * w + x]; }
    float operator()(int x, int y) const { return v[std::size_t(y) * w + x]; }
    float at(int x, int y) const;              // clamped to the edges
    float sample(float x, float y) const;      // bilinear, clamped
};

// Premultiplied colour with alpha, all in 0..1.
struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};
Rgba rgba(const QColor &c, float alpha = 1.f);  // straight colour, alpha scales it
Rgba lerp(const Rgba &a, const Rgba &b, float t);

// Colour ramp through (position, colour) stops, positions ascending.
struct Ramp {
    std::vector<std::pair<float, Rgba>> stops;
    Rgba at(float t) const;
};

struct Canvas {
    int w = 0, h = 0;
    std::vector<Rgba> p;
    Canvas(int width, int height);
    Rgba &operator()(int x, int y) { return p[std::size_t(y) * w + x]; }
    const Rgba &operator()(int x, int y) const { return p[std::size_t(y) * w + x]; }
    void over(int x, int y, const Rgba &src);   // source-over
    void over(const Canvas &top);
    void add(int x, int y, const Rgba &src);     // additive light, alpha kept as max
};

// Coverage of a path, antialiased, as a plane of w x h.
Plane coverage(const QPainterPath &path, int w, int h);
// Coverage of whatever the painter function draws (alpha channel).
Plane coverage(int w, int h, const std::function<void(QPainter &)> &draw);
// A painted layer as a canvas.
Canvas painted(int w, int h, const std::function<void(QPainter &)> &draw);

// Gaussian-like blur: three box passes of the given radius, edges clamped.
Plane blur(const Plane &src, int radius);
// Upward smear: each pixel keeps the larger of itself and decay * the pixel below.
Plane riseSmear(const Plane &src, float decay);
Plane shifted(const Plane &src, float dx, float dy);

// Seeded gradient noise in about -1..1, and its fractal sums.
float noise(float x, float y, std::uint32_t seed);
float fbm(float x, float y, int octaves, std::uint32_t seed);
float ridged(float x, float y, int octaves, std::uint32_t seed);

// Small deterministic generator for scattering things.
struct Lcg {
    std::uint32_t s;
    explicit Lcg(std::uint32_t seed) : s(seed) {}
    float next();                       // 0..1
    float range(float a, float b) { return a + (b - a) * next(); }
};

// Straight (not premultiplied) ARGB32; fully transparent pixels get `hidden`.
QImage toImage(const Canvas &c, QRgb hidden = 0);

// Writes a PNG and fails loudly.
void savePng(const QImage &image, const QString &path);
void saveBytes(const QByteArray &bytes, const QString &path);
// Leaves the PNG written at path ready-made at the size it is drawn at, made
// from the PNG as written, exactly as the program would make it; returns it.
QImage saveReadyMade(const QString &path, const QSize &size);

} // namespace gen
