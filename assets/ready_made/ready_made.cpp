/*
 * Makes and reads back the ready-made form of a picture: pixels stretched and premultiplied, plus
 * the region of pixels whose alpha is not zero, each in a file named by size beside the picture.
 * regionBytes and regionFromBytes are inverses over flat 16-byte rectangles. imageInPlace and
 * regionFromBytes return a null image or an empty region when the bytes do not fit.
 */
#include "ready_made.h"

#include <QBitmap>

#include <cstdint>
#include <cstring>
#include <vector>

namespace readymade {

namespace {

QString besidePicture(const QString &picture, const QSize &size, const char *suffix)
{
    // Only a trailing ".png" is dropped, so "face.jpg" at 648 x 889 gives
    // "face.jpg-648x889.argb32".
    QString base = picture;
    if (base.endsWith(QLatin1String(".png")))
        base.chop(4);
    return QStringLiteral("%1-%2x%3.%4").arg(base).arg(size.width()).arg(size.height()).arg(QLatin1String(suffix));
}

} // namespace

QSize paintedSize(const QSize &window)
{
    // For example, 650 x 891 gives 648 x 889. A 1 x 1 window gives -1 x -1, which is empty, so
    // stretched returns the picture at its own size.
    return window - QSize(2, 2);
}

QImage stretched(const QImage &picture, const QSize &size)
{
    const QImage premultiplied = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (premultiplied.isNull() || size.isEmpty() || size == premultiplied.size())
        return premultiplied;
    return premultiplied.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QRegion visiblePixels(const QImage &image)
{
    QImage mono(image.size(), QImage::Format_MonoLSB);
    // Every bit starts at index 0. The loop sets bit x & 7 of byte x >> 3, least significant
    // first, to index 1 for each visible pixel.
    mono.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    mono.fill(0);
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *bits = mono.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            if (qAlpha(line[x]) != 0)
                bits[x >> 3] |= uchar(1u << (x & 7));
        }
    }
    return QRegion(QBitmap::fromImage(mono));
}

QString pixelsPath(const QString &picture, const QSize &size)
{
    return besidePicture(picture, size, "argb32");
}

QString regionPath(const QString &picture, const QSize &size)
{
    return besidePicture(picture, size, "region");
}

QByteArray regionBytes(const QRegion &region)
{
    std::vector<std::int32_t> values;
    values.reserve(std::size_t(region.rectCount()) * 4);
    for (const QRect &r : region) {
        values.insert(values.end(), {std::int32_t(r.x()), std::int32_t(r.y()), std::int32_t(r.width()),
                                     std::int32_t(r.height())});
    }
    return QByteArray(reinterpret_cast<const char *>(values.data()), qsizetype(values.size() * sizeof(std::int32_t)));
}

QRegion regionFromBytes(const QByteArray &bytes)
{
    constexpr qsizetype kRectBytes = 4 * sizeof(std::int32_t);
    // Each rectangle takes 16 bytes, so a block of 20 bytes reads as empty.
    if (bytes.isEmpty() || bytes.size() % kRectBytes != 0)
        return QRegion();
    std::vector<QRect> rects(std::size_t(bytes.size() / kRectBytes));
    const char *at = bytes.constData();
    for (QRect &rect : rects) {
        std::int32_t v[4];
        // Copied rather than cast, since the block need not be aligned.
        std::memcpy(v, at, sizeof v);
        at += sizeof v;
        rect = QRect(v[0], v[1], v[2], v[3]);
    }
    // Stored in the order a region keeps them (banded, top to bottom), so
    // they are taken as they are.
    QRegion region;
    region.setRects(rects.data(), int(rects.size()));
    return region;
}

QImage imageInPlace(const QByteArray &pixels, const QSize &size)
{
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    // 648 x 889 needs exactly 2592 * 889 bytes. The image reads the bytes without owning them, so
    // they must outlive it.
    if (size.isEmpty() || pixels.size() != bytesPerLine * size.height()
        || reinterpret_cast<quintptr>(pixels.constData()) % alignof(quint32) != 0)
        return QImage();
    return QImage(reinterpret_cast<const uchar *>(pixels.constData()), size.width(), size.height(), bytesPerLine,
                  QImage::Format_ARGB32_Premultiplied);
}

} // namespace readymade
