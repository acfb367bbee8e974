// The reckoning walk over the twelve palaces.
#include "board.h"

std::int32_t RunReckoning(std::int32_t, std::int32_t, std::int32_t) { return 0; }
