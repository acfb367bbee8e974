#include "month_start.h"

// Back from 丑 to 酉 for months 1 to 5, forward to 卯 for months 5 to 11,
// and one back to 寅 for the last month.
const std::int32_t MonthStartPalace[12] = {2, 1, 12, 11, 10, 11, 12, 1, 2, 3, 4, 3};
