// The places of the controls as the window description gives them, read
// from board/window.ui, for the tests that must know where things are
// without typing the numbers again.
#pragma once

#include <QMap>
#include <QRect>
#include <QString>

// Every control of the window description with a place of its own, by name
// (the window itself, the frame under everything and the timer left out).
QMap<QString, QRect> controlPlaces();
