// The palace labels: the marker of the reckoning.
#include "board.h"

void ResetBoard() {}
void FlashPalace(std::int32_t) {}
void MarkPalace(std::int32_t) {}
