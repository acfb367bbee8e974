#include "resources.h"

#include <QResource>

QByteArray resourceInPlace(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        return QByteArray();
    return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), qsizetype(resource.size()));
}

QByteArray resourceBytes(const QString &path)
{
    const QResource resource(path);
    if (resource.isValid() && resource.compressionAlgorithm() != QResource::NoCompression)
        return resource.uncompressedData();
    return resourceInPlace(path);
}
