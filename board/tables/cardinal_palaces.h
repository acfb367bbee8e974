// The cardinal palaces 子 卯 午 酉, every third palace of the ring: the final
// walk stops only on one of them, and each has a header line per class.
#pragma once

#include <cstdint>

inline constexpr std::int32_t kCardinalCount = 4;

// Where the palace stands among 子 卯 午 酉 (0..3), or -1 for any other number.
std::int32_t CardinalPlace(std::int32_t palace);

inline bool IsCardinal(std::int32_t palace)
{
    return CardinalPlace(palace) >= 0;
}
