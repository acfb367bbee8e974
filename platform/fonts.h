// The fonts of the window description on this machine, for every control and
// for the tests alike.
#pragma once

class QWidget;

// Stands the installed Debian fonts in for the families the description
// names (楷体, 黑体, 宋体), as substitutes. Cheap: the font database is not
// read.
void mapFontFamilies();

// Makes those names other names of the installed families and drops the
// substitutes, so that every later font is found by its name at once. Reads
// the font database.
void nameInstalledFamilies();

// Sets a control's font size in pixels, drawn anti-aliased.
void applyFontPixelSize(QWidget &control, int px);
