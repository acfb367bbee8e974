// The verse of the chosen question.
#include "board.h"

void ShowVerse() {}
