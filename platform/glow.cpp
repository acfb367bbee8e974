#include "glow.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace glow {
namespace {

// How far ink reaches through both filters, in layer pixels: the shrink
// blends 2 small pixels to each side, the blow-up 2 small pixels again,
// with room to spare for rounding to whole small pixels.
constexpr int kReach = 8 * kShrink;

// The resize below is stb_image_resize's (version 1) for one 8-bit channel,
// linear, with a Catmull-Rom filter and transparent beyond the edges, worked
// out in the same float operations in the same order, so that it gives its
// very bytes (the glow label's tests hold it to the library); but without
// the library's general machinery, at a fraction of the time.

constexpr float kSupport = 2; // the filter reaches two pixels each way

float catmullRom(float x)
{
    x = float(std::fabs(x));
    if (x < 1.0f)
        return 1 - x * x * (2.5f - 1.5f * x);
    if (x < 2.0f)
        return 2 - x * (4 + x * (0.5f * x - 2.5f));
    return 0.0f;
}

bool upsampling(float scale) { return scale > 1; }

int pixelMargin(float scale)
{
    const int width = upsampling(scale) ? int(std::ceil(kSupport * 2)) : int(std::ceil(kSupport * 2 / scale));
    return width / 2;
}

// Which pixels one pixel takes from or gives to, and with what weights, in
// one direction. Shrinking, there is one entry per source pixel (margins
// beyond the edges included) that names the target pixels it gives to;
// growing, one per target pixel that names the source pixels it takes from.
struct Filter {
    struct Range {
        int n0 = 0;
        int n1 = 0;
    };
    float scale = 1;
    int margin = 0;
    int width = 0; // weights per entry
    std::vector<Range> ranges;
    std::vector<float> weights;
    float &weight(int entry, int i) { return weights[std::size_t(entry * width + i)]; }
    float weight(int entry, int i) const { return weights[std::size_t(entry * width + i)]; }
};

// Shrinking: the first and last target pixels that source pixel n reaches,
// before those that fall outside the target or take nothing are dropped.
Filter::Range reach(int n, float scale)
{
    const float radius = kSupport / scale;
    const float centre = float(n) + 0.5f;
    return {int(std::floor((centre - radius) * scale + 0.5)), int(std::floor((centre + radius) * scale - 0.5))};
}

Filter makeFilter(int from, int to)
{
    Filter f;
    f.scale = float(to) / float(from);
    f.width = int(std::ceil(kSupport * 2));
    const int count = upsampling(f.scale) ? to : from + pixelMargin(f.scale) * 2;
    f.ranges.resize(std::size_t(count));
    // Room past the last entry: a range one wider than an entry's weights
    // spills its last one into the next entry's first, as the library does.
    f.weights.assign(std::size_t((count + 1) * f.width), 0.0f);

    if (upsampling(f.scale)) {
        const float radius = kSupport * f.scale;
        for (int n = 0; n < count; ++n) {
            const float centre = float(n) + 0.5f;
            const float lower = (centre - radius) / f.scale;
            const float upper = (centre + radius) / f.scale;
            const float inCentre = centre / f.scale;
            int first = int(std::floor(lower + 0.5));
            const int last = int(std::floor(upper - 0.5));
            Filter::Range &range = f.ranges[std::size_t(n)];
            range.n0 = first;
            range.n1 = last;
            float total = 0;
            for (int i = 0; i <= last - first; i++) {
                const float pixelCentre = float(i + first) + 0.5f;
                f.weight(n, i) = catmullRom(inCentre - pixelCentre);
                if (i == 0 && !f.weight(n, i)) {
                    range.n0 = ++first;
                    i--;
                    continue;
                }
                total += f.weight(n, i);
            }
            const float normal = 1 / total;
            for (int i = 0; i <= last - first; i++)
                f.weight(n, i) *= normal;
            for (int i = last - first; i >= 0; i--) {
                if (f.weight(n, i))
                    break;
                range.n1 = range.n0 + i - 1;
            }
        }
        return f;
    }

    f.margin = pixelMargin(f.scale);
    for (int n = 0; n < count; ++n) {
        const float outCentre = (float(n - f.margin) + 0.5f) * f.scale;
        Filter::Range &range = f.ranges[std::size_t(n)];
        range = reach(n - f.margin, f.scale);
        const int first = range.n0;
        const int last = range.n1;
        for (int i = 0; i <= last - first; i++) {
            const float x = float(i + first) + 0.5f - outCentre;
            f.weight(n, i) = catmullRom(x) * f.scale;
        }
        for (int i = last - first; i >= 0; i--) {
            if (f.weight(n, i))
                break;
            range.n1 = range.n0 + i - 1;
        }
    }
    // Each target pixel's weights are made to add up to one.
    for (int i = 0; i < to; i++) {
        float total = 0;
        for (int j = 0; j < count; j++) {
            const Filter::Range &range = f.ranges[std::size_t(j)];
            if (i >= range.n0 && i <= range.n1)
                total += f.weight(j, i - range.n0);
            else if (i < range.n0)
                break;
        }
        const float normal = 1 / total;
        for (int j = 0; j < count; j++) {
            const Filter::Range &range = f.ranges[std::size_t(j)];
            if (i >= range.n0 && i <= range.n1)
                f.weight(j, i - range.n0) *= normal;
            else if (i < range.n0)
                break;
        }
    }
    // Leading zero weights and targets before the first are dropped.
    for (int j = 0; j < count; j++) {
        Filter::Range &range = f.ranges[std::size_t(j)];
        int skip = 0;
        while (skip < f.width && f.weight(j, skip) == 0)
            skip++;
        range.n0 += skip;
        while (range.n0 < 0) {
            range.n0++;
            skip++;
        }
        const int kept = std::min(f.width, range.n1 - range.n0 + 1);
        for (int i = 0; i < kept; i++) {
            if (i + skip >= f.width)
                break;
            f.weight(j, i) = f.weight(j, i + skip);
        }
    }
    for (Filter::Range &range : f.ranges)
        range.n1 = std::min(range.n1, to - 1);
    return f;
}

float decoded(uchar value) { return float(value) / 255.0f; }

uchar encoded(float value)
{
    const float saturated = value < 0 ? 0.0f : value > 1 ? 1.0f : value;
    return uchar(int(saturated * 255.0f + 0.5));
}

// One row through a filter: shrinking, each source pixel adds its share to
// the targets it reaches, source pixels in order; growing, each target adds
// up the sources it takes from, in order. Beyond the edges the source is
// transparent and adds nothing.
void filterRow(const Filter &f, const float *source, int sourceWidth, float *target)
{
    if (!upsampling(f.scale)) {
        for (int x = 0; x < sourceWidth; ++x) {
            const int entry = x + f.margin;
            const Filter::Range &range = f.ranges[std::size_t(entry)];
            for (int k = range.n0; k <= range.n1; ++k)
                target[k] += source[x] * f.weight(entry, k - range.n0);
        }
        return;
    }
    for (int x = 0; x < int(f.ranges.size()); ++x) {
        const Filter::Range &range = f.ranges[std::size_t(x)];
        float sum = 0;
        for (int k = range.n0; k <= range.n1; ++k) {
            if (k >= 0 && k < sourceWidth)
                sum += source[k] * f.weight(x, k - range.n0);
        }
        target[x] = sum;
    }
}

// A label's glow is built at the same few sizes again and again: the
// latest filters are kept.
std::shared_ptr<const Filter> filterFor(int from, int to)
{
    struct Kept {
        int from, to;
        std::shared_ptr<const Filter> filter;
    };
    constexpr std::size_t kKept = 8;
    thread_local std::vector<Kept> kept;
    for (std::size_t i = 0; i < kept.size(); ++i) {
        if (kept[i].from == from && kept[i].to == to) {
            std::rotate(kept.begin(), kept.begin() + std::ptrdiff_t(i), kept.begin() + std::ptrdiff_t(i) + 1);
            return kept.front().filter;
        }
    }
    if (kept.size() == kKept)
        kept.pop_back();
    kept.insert(kept.begin(), Kept{from, to, std::make_shared<const Filter>(makeFilter(from, to))});
    return kept.front().filter;
}

void encodeRow(const float *from, uchar *line, int width)
{
    for (int x = 0; x < width; ++x)
        line[x] = encoded(from[x]);
}

// Resizes one 8-bit channel.
void resize(const QImage &source, QImage &target)
{
    const int sw = source.width(), sh = source.height();
    const int tw = target.width(), th = target.height();
    const std::shared_ptr<const Filter> across = filterFor(sw, tw);
    const std::shared_ptr<const Filter> down = filterFor(sh, th);

    // Each source row filtered across, the rows then filtered down.
    std::vector<float> decodedRow(static_cast<std::size_t>(sw));
    std::vector<float> rows(std::size_t(sh) * std::size_t(tw), 0.0f);
    const auto row = [&](int y) { return rows.data() + std::size_t(y) * std::size_t(tw); };
    for (int y = 0; y < sh; ++y) {
        const uchar *line = source.constScanLine(y);
        for (int x = 0; x < sw; ++x)
            decodedRow[std::size_t(x)] = decoded(line[x]);
        filterRow(*across, decodedRow.data(), sw, row(y));
    }

    const auto addRow = [tw](float *target, const float *from, float w) {
        for (int x = 0; x < tw; ++x)
            target[x] += from[x] * w;
    };
    if (upsampling(down->scale)) {
        // Each target row adds up the rows it takes from, and is done.
        std::vector<float> sum(static_cast<std::size_t>(tw));
        for (int y = 0; y < th; ++y) {
            std::fill(sum.begin(), sum.end(), 0.0f);
            const Filter::Range &range = down->ranges[std::size_t(y)];
            for (int k = range.n0; k <= range.n1; ++k) {
                if (k >= 0 && k < sh)
                    addRow(sum.data(), row(k), down->weight(y, k - range.n0));
            }
            encodeRow(sum.data(), target.scanLine(y), tw);
        }
        return;
    }
    // Each source row adds its share to the target rows it reaches.
    std::vector<float> out(std::size_t(th) * std::size_t(tw), 0.0f);
    for (int y = 0; y < sh; ++y) {
        // Rows that reach no target row at all are passed over.
        if (const Filter::Range reached = reach(y, down->scale); reached.n1 < 0 || reached.n0 >= th)
            continue;
        const int entry = y + down->margin;
        const Filter::Range &range = down->ranges[std::size_t(entry)];
        for (int k = range.n0; k <= range.n1; ++k)
            addRow(out.data() + std::size_t(k) * std::size_t(tw), row(y), down->weight(entry, k - range.n0));
    }
    for (int y = 0; y < th; ++y)
        encodeRow(out.data() + std::size_t(y) * std::size_t(tw), target.scanLine(y), tw);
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
    resize(alpha, small);
    resize(small, alpha);
    for (int y = 0; y < height; ++y) {
        const uchar *source = alpha.constScanLine(y);
        uchar *target = halo.scanLine(y) + 4 * from;
        for (int x = 0; x < to - from; ++x)
            std::memset(target + 4 * x, source[x], 4);
    }
    return halo;
}

} // namespace glow
