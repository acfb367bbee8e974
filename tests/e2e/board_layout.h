// What the real-window tests know of the program without asking it: the
// places of its controls, read from its window description, and the face
// picture it paints, read from the build tree. Both follow the artwork and
// the layout as they change.
#pragma once

#include <QImage>

#include "control_places.h"

// The face picture, premultiplied as the program draws it.
QImage facePicture();
