// assetgen: draws every built-in picture of the program.
// Usage: assetgen <output folder>
#include "pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);  // fonts need a platform; run with QT_QPA_PLATFORM=offscreen
    if (argc != 2) {
        std::fprintf(stderr, "usage: assetgen <output folder>\n");
        return 2;
    }
    const QString dir = QString::fromLocal8Bit(argv[1]);
    for (const char *sub : {"pictures", "frame", "skins"}) {
        if (!QDir().mkpath(dir + QLatin1Char('/') + QLatin1String(sub))) {
            std::fprintf(stderr, "assetgen: cannot create %s/%s\n", argv[1], sub);
            return 1;
        }
    }
    gen::writeFace(dir);
    gen::writeRing(dir);
    gen::writeSeals(dir);
    gen::writeStartHand(dir);
    gen::writeCursor(dir);
    gen::writeFrameButtons(dir);
    gen::writeSkins(dir);
    return 0;
}
