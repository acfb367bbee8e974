/*
 * Works on float rasters for the picture generator: QPainter drawings are read back as coverage
 * planes or premultiplied canvases, shaped by blurs, smears and seeded noise, and composited
 * source-over. The results are then turned into straight ARGB32 and written as PNG or raw bytes.
 * Noise and Lcg depend only on their inputs and seeds, so every run gives the same pictures. Any
 * write failure prints to stderr and ends the process with status 1.
 */
#include "raster.h"

#include "ready_made.h"

#include <QFile>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace gen {

float clamp01(float v) { return v < 0.f ? 0.f : (v > 1.f ? 1.f : v); }

// Hermite ease that is 0 at or below e0 and 1 at or above e1. For example, smoothstep(0, 1, 0.25)
// gives t = 0.25 and 0.0625 * 2.5 = 0.15625.
float smoothstep(float e0, float e1, float x)
{
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3.f - 2.f * t);
}

float mix(float a, float b, float t) { return a + (b - a) * t; }

// Widening width before the multiply keeps the element count out of int arithmetic.
Plane::Plane(int width, int height, float fill) : w(width), h(height), v(std::size_t(width) * height, fill) {}

// Coordinates past an edge read the border pixel; sample and the gradient lookups in the face rely
// on this.
float Plane::at(int x, int y) const
{
    x = std::clamp(x, 0, w - 1);
    y = std::clamp(y, 0, h - 1);
    return (*this)(x, y);
}

// Bilinear weights come from the fractional parts. For example, (2.25, 3.5) mixes columns 2 and 3
// by 0.25 and rows 3 and 4 by 0.5. Negative coordinates floor to -1 and clamp to 0.
float Plane::sample(float x, float y) const
{
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const float tx = x - fx, ty = y - fy;
    const float top = mix(at(ix, iy), at(ix + 1, iy), tx);
    const float bottom = mix(at(ix, iy + 1), at(ix + 1, iy + 1), tx);
    return mix(top, bottom, ty);
}

// Turns a straight QColor into premultiplied form: the colour's own alpha times alpha scales every
// channel. For example, QColor(40, 110, 255) at 0.5 gives a = 0.5 and r of about 0.078.
Rgba rgba(const QColor &c, float alpha)
{
    const float a = float(c.alphaF()) * alpha;
    return {float(c.redF()) * a, float(c.greenF()) * a, float(c.blueF()) * a, a};
}

Rgba lerp(const Rgba &a, const Rgba &b, float t)
{
    return {mix(a.r, b.r, t), mix(a.g, b.g, t), mix(a.b, b.b, t), mix(a.a, b.a, t)};
}

// Stops must be non-empty and ascending. Values below the first stop or above the last return that
// end colour unchanged. For example, t = 0.4 between stops at 0.25 and 0.55 blends the two half
// and half.
Rgba Ramp::at(float t) const
{
    if (t <= stops.front().first)
        return stops.front().second;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        if (t <= stops[i].first) {
            const float span = stops[i].first - stops[i - 1].first;
            return lerp(stops[i - 1].second, stops[i].second, (t - stops[i - 1].first) / span);
        }
    }
    return stops.back().second;
}

Canvas::Canvas(int width, int height) : w(width), h(height), p(std::size_t(width) * height) {}

// Premultiplied source-over: the destination is scaled by one minus the source alpha, and the
// source is added unscaled.
void Canvas::over(int x, int y, const Rgba &s)
{
    Rgba &d = (*this)(x, y);
    const float k = 1.f - s.a;
    d = {s.r + d.r * k, s.g + d.g * k, s.b + d.b * k, s.a + d.a * k};
}

// Walks this canvas's own size, so top must be at least as wide and as tall.
void Canvas::over(const Canvas &top)
{
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            over(x, y, top(x, y));
}

// Channels add and saturate at 1. Alpha is raised to the brightest channel, so light added over
// transparency stays visible. For example, (0.3, 0.5, 0.2, 0.1) added onto empty pixels gives
// alpha 0.5.
void Canvas::add(int x, int y, const Rgba &s)
{
    Rgba &d = (*this)(x, y);
    d.r = std::min(1.f, d.r + s.r);
    d.g = std::min(1.f, d.g + s.g);
    d.b = std::min(1.f, d.b + s.b);
    d.a = std::max(d.a, std::max({d.r, d.g, d.b, s.a}));
}

// Only the alpha of what is drawn is kept, as 0..1, so pen and brush colours do not matter. The
// painter's scope ends before the pixels are read, so the drawing is finished.
Plane coverage(int w, int h, const std::function<void(QPainter &)> &draw)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    Plane plane(w, h);
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            plane(x, y) = float(qAlpha(line[x])) / 255.f;
    }
    return plane;
}

Plane coverage(const QPainterPath &path, int w, int h)
{
    return coverage(w, h, [&](QPainter &p) { p.fillPath(path, Qt::black); });
}

// The channels are read as stored, which is premultiplied, so the canvas keeps the premultiplied
// form that Rgba expects.
Canvas painted(int w, int h, const std::function<void(QPainter &)> &draw)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        draw(painter);
    }
    Canvas canvas(w, h);
    for (int y = 0; y < h; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x)
            canvas(x, y) = {qRed(line[x]) / 255.f, qGreen(line[x]) / 255.f, qBlue(line[x]) / 255.f,
                            qAlpha(line[x]) / 255.f};
    }
    return canvas;
}

namespace {

// A running box sum along one axis: n samples per line, stride apart, over count lines whose
// starts are lineStride apart. The window starts centred on sample 0 and slides by adding i+r+1
// and dropping i-r. Clamped indices repeat the border, so with r = 1 the first output is (p0 + p0
// + p1) / 3.
void boxPass(const std::vector<float> &in, std::vector<float> &out, int n, int stride, int count,
             int lineStride, int r)
{
    const float scale = 1.f / float(2 * r + 1);
    for (int line = 0; line < count; ++line) {
        const std::size_t base = std::size_t(line) * lineStride;
        auto px = [&](int i) { return in[base + std::size_t(std::clamp(i, 0, n - 1)) * stride]; };
        float sum = 0.f;
        for (int i = -r; i <= r; ++i)
            sum += px(i);
        for (int i = 0; i < n; ++i) {
            out[base + std::size_t(i) * stride] = sum * scale;
            sum += px(i + r + 1) - px(i - r);
        }
    }
}

} // namespace

// Three horizontal-then-vertical pass pairs alternate between a and b, and each vertical pass
// writes back into a, which is returned. A radius of zero or less returns an unblurred copy.
Plane blur(const Plane &src, int radius)
{
    Plane a = src;
    if (radius <= 0)
        return a;
    Plane b(src.w, src.h);
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(a.v, b.v, a.w, 1, a.h, a.w, radius);
        boxPass(b.v, a.v, a.h, a.w, a.w, 1, radius);
    }
    return a;
}

// Scans every column from the bottom up, carrying the largest value seen and decaying it one step
// per row. With decay 0.972, a pixel of 1.0 still leaves about 0.75 ten rows above it.
Plane riseSmear(const Plane &src, float decay)
{
    Plane out = src;
    for (int x = 0; x < src.w; ++x) {
        float carry = 0.f;
        for (int y = src.h - 1; y >= 0; --y) {
            carry = std::max(src(x, y), carry * decay);
            out(x, y) = carry;
        }
    }
    return out;
}

// Moves the content by (dx, dy) by sampling at the source position; the uncovered edge repeats the
// border.
Plane shifted(const Plane &src, float dx, float dy)
{
    Plane out(src.w, src.h);
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x)
            out(x, y) = src.sample(float(x) - dx, float(y) - dy);
    return out;
}

namespace {

// Mixes the seed and coordinates with wrapping unsigned multiplies and xor-shifts, so nearby cells
// get unrelated values.
std::uint32_t hash(int x, int y, std::uint32_t seed)
{
    std::uint32_t h = seed * 0x9E3779B9u ^ std::uint32_t(x) * 0x85EBCA6Bu ^ std::uint32_t(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

// The low 16 bits of the hash pick a gradient angle round the full circle, and the result is its
// dot product with the offset from that lattice corner.
float grad(int ix, int iy, float dx, float dy, std::uint32_t seed)
{
    const float angle = float(hash(ix, iy, seed) & 0xFFFFu) / 65536.f * 6.2831853f;
    return std::cos(angle) * dx + std::sin(angle) * dy;
}

// 6t^5 - 15t^4 + 10t^3 has zero slope and curvature at 0 and 1, so neighbouring cells join
// smoothly.
float fade(float t) { return t * t * t * (t * (t * 6.f - 15.f) + 10.f); }

} // namespace

// Blends the four corner gradients with faded weights and scales by 1.41 to widen the range. At
// integer coordinates every offset is zero, so the noise there is 0.
float noise(float x, float y, std::uint32_t seed)
{
    const float fx = std::floor(x), fy = std::floor(y);
    const int ix = int(fx), iy = int(fy);
    const float dx = x - fx, dy = y - fy;
    const float u = fade(dx), v = fade(dy);
    const float n00 = grad(ix, iy, dx, dy, seed);
    const float n10 = grad(ix + 1, iy, dx - 1.f, dy, seed);
    const float n01 = grad(ix, iy + 1, dx, dy - 1.f, seed);
    const float n11 = grad(ix + 1, iy + 1, dx - 1.f, dy - 1.f, seed);
    return 1.41f * mix(mix(n00, n10, u), mix(n01, n11, u), v);
}

// Each octave halves the amplitude, takes a new seed 101 apart, and shifts and scales the
// coordinates so the layers do not align. Dividing by the summed amplitudes keeps the range of a
// single octave; with 3 octaves that sum is 0.875.
float fbm(float x, float y, int octaves, std::uint32_t seed)
{
    float sum = 0.f, amp = 0.5f, norm = 0.f;
    for (int i = 0; i < octaves; ++i) {
        sum += amp * noise(x, y, seed + std::uint32_t(i) * 101u);
        norm += amp;
        amp *= 0.5f;
        x = x * 2.03f + 17.1f;
        y = y * 2.03f - 9.7f;
    }
    return sum / norm;
}

// 1 - |noise|, squared, peaks sharply where the noise crosses zero, giving thin bright ridges in
// 0..1.
float ridged(float x, float y, int octaves, std::uint32_t seed)
{
    float sum = 0.f, amp = 0.5f, norm = 0.f;
    for (int i = 0; i < octaves; ++i) {
        const float n = 1.f - std::fabs(noise(x, y, seed + std::uint32_t(i) * 131u));
        sum += amp * n * n;
        norm += amp;
        amp *= 0.5f;
        x = x * 2.07f + 5.3f;
        y = y * 2.07f + 11.9f;
    }
    return sum / norm;
}

// The top 24 bits over 2^24 give values from 0 up to but never reaching 1.
float Lcg::next()
{
    s = s * 1664525u + 1013904223u;
    return float(s >> 8) / 16777216.f;
}

// Undoes the premultiplication: alpha is rounded to 8 bits, and each colour is divided by alpha
// and clamped. For example, (0.25, 0, 0, 0.5) becomes alpha 128 and red 128.
QImage toImage(const Canvas &c, QRgb hidden)
{
    QImage image(c.w, c.h, QImage::Format_ARGB32);
    for (int y = 0; y < c.h; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < c.w; ++x) {
            const Rgba &p = c(x, y);
            const int a = int(std::lround(clamp01(p.a) * 255.f));
            if (a == 0) {
                // The alpha bits of hidden are masked off, so the pixel stays fully transparent.
                line[x] = hidden & 0x00FFFFFFu;
                continue;
            }
            // Reaching here means the rounded alpha is at least 1, so p.a is at least about 0.002
            // and the inverse is finite.
            const float inv = 1.f / clamp01(p.a);
            auto ch = [&](float v) { return int(std::lround(clamp01(v * inv) * 255.f)); };
            line[x] = qRgba(ch(p.r), ch(p.g), ch(p.b), a);
        }
    }
    return image;
}

void savePng(const QImage &image, const QString &path)
{
    // The format is forced to PNG whatever the path's suffix.
    QImageWriter writer(path, "png");
    if (!writer.write(image)) {
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        std::exit(1);
    }
}

void saveBytes(const QByteArray &bytes, const QString &path)
{
    QFile file(path);
    // A short write counts as a failure, just like a failed open.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "assetgen: cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
        std::exit(1);
    }
}

// Reads the PNG back from disk, so savePng must already have written it, and writes the stretched
// image's whole buffer, as sizeInBytes reports, row after row.
QImage saveReadyMade(const QString &path, const QSize &size)
{
    const QImage drawn = readymade::stretched(QImage(path, "PNG"), size);
    saveBytes(QByteArray(reinterpret_cast<const char *>(drawn.constBits()), qsizetype(drawn.sizeInBytes())),
              readymade::pixelsPath(path, size));
    return drawn;
}

} // namespace gen
