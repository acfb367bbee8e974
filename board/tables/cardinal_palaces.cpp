#include "cardinal_palaces.h"

namespace {

// The palace numbers of 子 卯 午 酉.
const std::int32_t CardinalPalaces[kCardinalCount] = {1, 4, 7, 10};

} // namespace

std::int32_t CardinalPlace(std::int32_t palace)
{
    for (std::int32_t i = 0; i < kCardinalCount; ++i) {
        if (CardinalPalaces[i] == palace)
            return i;
    }
    return -1;
}
