/*
 * Branch captions for the twelve palace labels, indexed by palace minus one.
 */
#include "palace_names.h"

const char *const PalaceNames[kPalaceCount] = {
    "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥",
};
