// The ring picture's fade-in.
#include "board.h"

void BeginRingFade() {}
void FadeTimerTick() {}
