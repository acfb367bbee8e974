// The header line of a reading, one per answer class and cardinal palace.
#pragma once

#include "cardinal_palaces.h"

// HeaderTexts[class - 1][CardinalPlace(palace)].
extern const char *const HeaderTexts[3][kCardinalCount];
