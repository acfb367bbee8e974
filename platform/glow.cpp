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

// False if the resizer could not allocate its buffers.
bool resize(const QImage &source, QImage &target)
{
    return stbir_resize_uint8_generic(source.constBits(), source.width(), source.height(),
                                      int(source.bytesPerLine()), target.bits(), target.width(), target.height(),
                                      int(target.bytesPerLine()), 1, STBIR_ALPHA_CHANNEL_NONE, 0, STBIR_EDGE_ZERO,
                                      STBIR_FILTER_CATMULLROM, STBIR_COLORSPACE_LINEAR, nullptr)
        != 0;
}

} // namespace

// White ink, premultiplied, has its four channels alike: filtering its
// alpha alone gives all four at a quarter of the work.
//
// Where the width shrinks by a whole factor, the filters' weights repeat
// every kShrink columns, so a band of columns cut at such a column filters
// to the very same values as within the whole layer, and beside the ink's
// reach the halo is transparent either way: a line of text far narrower
// than its label is filtered over its own width only. That holds because
// the resizer places pixels at exact binary fractions and adds each output
// pixel's terms in the same order wherever the band starts; the glow
// label's tests compare the band with the whole layer, should it change.
QImage halo(const QImage &layer)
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
    QImage small(std::max(1, (to - from) / kShrink), std::max(1, height / kShrink), QImage::Format_Alpha8);
    if (!resize(alpha, small) || !resize(small, alpha))
        return halo;
    for (int y = 0; y < height; ++y) {
        const uchar *source = alpha.constScanLine(y);
        uchar *target = halo.scanLine(y) + 4 * from;
        for (int x = 0; x < to - from; ++x)
            std::memset(target + 4 * x, source[x], 4);
    }
    return halo;
}

} // namespace glow
