// The header line of a reading, one per answer class and cardinal palace.
#pragma once

// HeaderTexts[class - 1][i] for the cardinal palaces in the order 子 卯 午 酉.
extern const char *const HeaderTexts[3][4];
