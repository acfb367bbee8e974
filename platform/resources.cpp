#include "resources.h"

#include <QDirIterator>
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

QString builtInPicturePath(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return QString();
    for (QDirIterator it(QStringLiteral(":/pictures"), {QStringLiteral("*.png")}, QDir::Files); it.hasNext();) {
        const QString path = it.next();
        const QResource resource(path);
        if (resource.compressionAlgorithm() == QResource::NoCompression
            && reinterpret_cast<const char *>(resource.data()) == bytes.constData() && resource.size() == bytes.size())
            return path;
    }
    return QString();
}
