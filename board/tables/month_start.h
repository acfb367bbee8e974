// The palace on which each month's walk begins.
#pragma once

#include <cstdint>

// MonthStartPalace[m - 1] is the start palace of month m (正月 … 腊月).
extern const std::int32_t MonthStartPalace[12];
