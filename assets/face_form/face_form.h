// The face in the form the frame paints from: stretched to the size it is
// drawn at, premultiplied, and with the region of its visible pixels. The
// picture generator makes this form for the window's design size when the
// program is built, and the frame makes it at run time for any other size;
// both go through these routines, so the two cannot drift apart.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRegion>
#include <QSize>
#include <QString>

namespace faceform {

// The face drawn into a window of this size: one pixel in from each edge.
QSize paintedSize(const QSize &window);

// The face stretched to the size it is painted at, premultiplied.
QImage stretched(const QImage &face, const QSize &size);

// The pixels whose alpha is not zero.
QRegion visiblePixels(const QImage &image);

// Where the ready-made form of a face picture at one size is kept, beside
// the picture: "face.png" gives "face-648x889.argb32" (the pixels, rows one
// after another, premultiplied ARGB32 in the machine's byte order) and
// "face-648x889.region" (the visible pixels, as rectangles).
QString pixelsPath(const QString &picture, const QSize &size);
QString regionPath(const QString &picture, const QSize &size);

// The region as stored: its rectangles, each as left, top, width and height
// in 32-bit integers of the machine's byte order. An empty or malformed
// block reads as the empty region.
QByteArray regionBytes(const QRegion &region);
QRegion regionFromBytes(const QByteArray &bytes);

} // namespace faceform
