// The branch name of each palace, shown by its label while it is lit.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kPalaceCount = 12;

// PalaceNames[k - 1] is the branch of palace k (子 丑 … 亥).
extern const char *const PalaceNames[kPalaceCount];
