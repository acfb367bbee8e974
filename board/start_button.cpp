// The start button's handlers.
#include "board.h"

void StartButtonClicked() {}
void StartButtonGrow(int, int) {}
void StartButtonShrink(int, int) {}
