// The header line and the seal picture of a reading.
#include "board.h"

void ShowHeaderAndSeal(std::int32_t, std::int32_t) {}
