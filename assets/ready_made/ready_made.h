// The large pictures in the form they are drawn from: stretched to the size
// they are drawn at and premultiplied, the face also with the region of its
// visible pixels. The picture generator makes this form, for the sizes the
// window description draws them at, when the program is built; the controls
// make it at run time for any other size. Both go through these routines, so
// the two cannot drift apart.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <QString>

namespace readymade {

// The face drawn into a window of this size: one pixel in from each edge.
QSize paintedSize(const QSize &window);

// A picture stretched, aspect not kept, to the size it is drawn at,
// premultiplied.
QImage stretched(const QImage &picture, const QSize &size);

// The pixels whose alpha is not zero.
QRegion visiblePixels(const QImage &image);

// Where the ready-made form of a picture at one size is kept, beside the
// picture: "face.png" gives "face-648x889.argb32" (the pixels, rows one after
// another, premultiplied ARGB32 in the machine's byte order) and
// "face-648x889.region" (the visible pixels, as rectangles).
QString pixelsPath(const QString &picture, const QSize &size);
QString regionPath(const QString &picture, const QSize &size);

// The region as stored: its rectangles, each as left, top, width and height
// in 32-bit integers of the machine's byte order. An empty or malformed
// block reads as the empty region.
QByteArray regionBytes(const QRegion &region);
QRegion regionFromBytes(const QByteArray &bytes);

// The ready-made pixels of a size, read in place as an image over them;
// null where their bytes are missing, of another size or not 32-bit aligned.
QImage imageInPlace(const QByteArray &pixels, const QSize &size);

} // namespace readymade
