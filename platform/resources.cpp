/*
 * Supplies built-in resources as bytes. resourceInPlace wraps an uncompressed resource's own data
 * without copying it, and resourceBytes unpacks compressed ones, falling back to the in-place read
 * otherwise. builtInPicturePath recognises picture bytes by their address: a table built on the
 * first lookup maps the data pointer of each .png under the pictures folder to its path and size.
 */
#include "resources.h"

#include <QHash>
#include <QResource>

QByteArray resourceInPlace(const QString &path)
{
    const QResource resource(path);
    // A compressed resource gives empty here, because its stored bytes are not the picture's.
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QByteArray();
    // The array points at the resource's own bytes and never owns them.
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
}

QByteArray resourceBytes(const QString &path)
{
    const QResource resource(path);
    // Only compressed data is unpacked into a new array; an invalid path falls through and comes
    // back empty.
    if (resource.isValid() && resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return resourceInPlace(path);
}

namespace {

struct Picture {
    QString path;
    qsizetype size = 0;
};

// The built-in pictures by where their bytes lie, looked up once.
QHash<const char *, Picture> picturesInPlace()
{
    // The folder's names, as the resource tree itself keeps them.
    struct Folder : QResource {
        using QResource::children;
        using QResource::QResource;
    };
    const QString folder = QStringLiteral(":/pictures/");
    QHash<const char *, Picture> pictures;
    for (const QString &name : Folder(folder).children()) {
        if (!name.endsWith(QLatin1String(".png")))
            continue;
        const QByteArray bytes = resourceInPlace(folder + name);
        if (!bytes.isEmpty())
            pictures.insert(bytes.constData(), {folder + name, bytes.size()});
    }
    return pictures;
}

} // namespace

QString builtInPicturePath(const QByteArray &bytes)
{
    // Empty bytes return before the table is ever built.
    if (bytes.isEmpty())
        return QString();
    static const QHash<const char *, Picture> pictures = picturesInPlace();
    const auto found = pictures.constFind(bytes.constData());
    // A match needs both the same start address and the same length, so a shorter slice that
    // starts at a picture's first byte yields no path.
    return found != pictures.cend() && found->size == bytes.size() ? found->path : QString();
}
