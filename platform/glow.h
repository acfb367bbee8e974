// The soft white halo a label draws under its text.
#pragma once

#include <QImage>

namespace glow {

// The ink is shrunk to a quarter of each side and blown up again with a
// bicubic (Catmull-Rom) filter.
constexpr int kShrink = 4;

// The halo of white ink on a transparent layer (premultiplied RGBA8888), at
// the layer's size.
QImage halo(const QImage &layer);

} // namespace glow
