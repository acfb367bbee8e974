// The fonts of the window description on this machine, for every control and
// for the tests alike.
#pragma once

class QWidget;

// Stands the installed Debian fonts in for the families the description
// names (楷体, 黑体, 宋体).
void mapFontFamilies();

// Sets a control's font size in pixels, drawn anti-aliased.
void applyFontPixelSize(QWidget &control, int px);
