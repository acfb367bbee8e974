#include "glow.h"

#include <algorithm>
#include <cstring>

#include <stb_image_resize.h>

namespace glow {
namespace {

// How far ink reaches through both filters, in layer pixels: the shrink
// blends 2 small pixels to each side, the blow-up 2 small pixels again,
// with room to spare for rounding to whole small pixels.
constexpr int kReach = 8 * kShrink;

// Whether every pixel is white at some alpha: premultiplied, its four
// channels are then one and the same.
bool isWhiteAtAlpha(const QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        const uchar *p = image.constScanLine(y);
        for (const uchar *end = p + 4 * image.width(); p != end; p += 4) {
            if (p[0] != p[3] || p[1] != p[3] || p[2] != p[3])
                return false;
        }
    }
    return true;
}

void resizeOneChannel(const QImage &source, QImage &target)
{
    stbir_resize_uint8_generic(source.constBits(), source.width(), source.height(), int(source.bytesPerLine()),
                               target.bits(), target.width(), target.height(), int(target.bytesPerLine()), 1,
                               STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_ZERO, STBIR_FILTER_CATMULLROM,
                               STBIR_COLORSPACE_LINEAR, nullptr);
}

// A high-quality bicubic resample of premultiplied RGBA.
QImage resampled(const QImage &source, int width, int height)
{
    QImage target(width, height, QImage::Format_RGBA8888_Premultiplied);
    if (!isWhiteAtAlpha(source)) {
        stbir_resize_uint8_generic(source.constBits(), source.width(), source.height(), int(source.bytesPerLine()),
                                   target.bits(), width, height, int(target.bytesPerLine()), 4, 3,
                                   STBIR_FLAG_ALPHA_PREMULTIPLIED, STBIR_EDGE_ZERO, STBIR_FILTER_CATMULLROM,
                                   STBIR_COLORSPACE_LINEAR, nullptr);
        return target;
    }
    // White: each channel is filtered alone, with the same weights, so one
    // channel gives all four at a quarter of the work.
    QImage alpha(source.size(), QImage::Format_Alpha8);
    for (int y = 0; y < source.height(); ++y) {
        const uchar *from = source.constScanLine(y);
        uchar *to = alpha.scanLine(y);
        for (int x = 0; x < source.width(); ++x)
            to[x] = from[4 * x + 3];
    }
    QImage small(width, height, QImage::Format_Alpha8);
    resizeOneChannel(alpha, small);
    for (int y = 0; y < height; ++y) {
        const uchar *from = small.constScanLine(y);
        uchar *to = target.scanLine(y);
        for (int x = 0; x < width; ++x)
            std::memset(to + 4 * x, from[x], 4);
    }
    return target;
}

// The halo of a white layer, filtered on one channel like the above. Where
// the width shrinks by a whole factor, the filters' weights repeat every
// kShrink columns, so a band of columns cut at such a column filters to the
// very same values as within the whole layer; beside the ink's reach the
// halo is transparent either way. A line of text far narrower than its
// label is filtered over its own width only.
QImage whiteHalo(const QImage &layer)
{
    const int width = layer.width();
    const int height = layer.height();
    QImage halo(layer.size(), QImage::Format_RGBA8888_Premultiplied);
    halo.fill(Qt::transparent);
    int from = 0;
    int to = width;
    if (width % kShrink == 0) {
        int first = width;
        int last = -1;
        for (int y = 0; y < height; ++y) {
            const uchar *line = layer.constScanLine(y);
            for (int x = 0; x < first; ++x) {
                if (line[4 * x + 3]) {
                    first = x;
                    break;
                }
            }
            for (int x = width - 1; x > last; --x) {
                if (line[4 * x + 3]) {
                    last = x;
                    break;
                }
            }
        }
        if (last < 0)
            return halo; // no ink, no halo
        from = std::max(0, first - kReach) / kShrink * kShrink;
        to = std::min(width, (last + kReach + kShrink) / kShrink * kShrink);
    }
    QImage alpha(to - from, height, QImage::Format_Alpha8);
    for (int y = 0; y < height; ++y) {
        const uchar *source = layer.constScanLine(y) + 4 * from;
        uchar *target = alpha.scanLine(y);
        for (int x = 0; x < to - from; ++x)
            target[x] = source[4 * x + 3];
    }
    const int smallWidth = to - from == width ? std::max(1, width / kShrink) : (to - from) / kShrink;
    QImage small(smallWidth, std::max(1, height / kShrink), QImage::Format_Alpha8);
    resizeOneChannel(alpha, small);
    resizeOneChannel(small, alpha);
    for (int y = 0; y < height; ++y) {
        const uchar *source = alpha.constScanLine(y);
        uchar *target = halo.scanLine(y) + 4 * from;
        for (int x = 0; x < to - from; ++x)
            std::memset(target + 4 * x, source[x], 4);
    }
    return halo;
}

} // namespace

QImage halo(const QImage &layer)
{
    if (isWhiteAtAlpha(layer))
        return whiteHalo(layer);
    const QImage small =
        resampled(layer, std::max(1, layer.width() / kShrink), std::max(1, layer.height() / kShrink));
    return resampled(small, layer.width(), layer.height());
}

} // namespace glow
