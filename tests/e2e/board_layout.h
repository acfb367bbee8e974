// What the real-window tests know of the program without asking it: the
// places of its controls, read from its window description, and the face
// picture it paints, read from the build tree. Both follow the artwork and
// the layout as they change.
#pragma once

#include <QImage>
#include <QMap>
#include <QRect>
#include <QString>

// Every control of the window description with a place of its own, by name
// (the window itself, the frame under everything and the timer left out).
QMap<QString, QRect> controlPlaces();

// The face picture, premultiplied as the program draws it.
QImage facePicture();
