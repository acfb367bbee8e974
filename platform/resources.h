// Built-in resources as bytes.
#pragma once

#include <QByteArray>
#include <QString>

// The bytes of a built-in resource stored uncompressed (as the program's
// pictures and window description are), read in place; empty for an
// unknown or compressed one.
QByteArray resourceInPlace(const QString &path);

// The bytes of any built-in resource: in place where it is stored
// uncompressed, else unpacked; empty for an unknown path.
QByteArray resourceBytes(const QString &path);

// The path of the built-in picture whose bytes these are, read in place;
// empty for bytes from anywhere else.
QString builtInPicturePath(const QByteArray &bytes);
