// The four choice lists and the three chosen numbers.
#include "board.h"

std::int32_t chosenMonth = 0;
std::int32_t chosenDay = 0;
std::int32_t chosenHour = 0;

void MainWindowCreated() { FillChoiceBoxes(); }
void FillChoiceBoxes() {}
void MonthBoxChanged() {}
void DayBoxChanged() {}
void HourBoxChanged() {}
