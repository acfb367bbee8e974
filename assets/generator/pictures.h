// Each function draws one family of built-in pictures into `dir`
// (pictures/, frame/ and skins/ below it).
#pragma once

#include <QString>

namespace gen {

void writeFace(const QString &dir);
void writeRing(const QString &dir);
void writeSeals(const QString &dir);
void writeStartHand(const QString &dir);
void writeCursor(const QString &dir);
void writeFrameButtons(const QString &dir);
void writeSkins(const QString &dir);

} // namespace gen
