// The four choice lists and the three chosen numbers.
#include "board.h"
#include "names.h"
#include "tables/choice_texts.h"
#include "runtime.h"

std::int32_t chosenMonth = 0;
std::int32_t chosenDay = 0;
std::int32_t chosenHour = 0;

void MainWindowCreated() { FillChoiceBoxes(); }

void FillChoiceBoxes()
{
    chosenMonth = 0;
    chosenDay = 0;
    chosenHour = 0;
    for (const char *text : MonthTexts)
        AddItem(names::kMonthList, text);
    for (const char *text : DayTexts)
        AddItem(names::kDayList, text);
    for (const char *text : DoubleHourTexts)
        AddItem(names::kHourList, text);
    for (const char *text : QuestionTexts)
        AddItem(names::kQuestionList, text);
}

// Each list is filled in table order, so its selection number is the row
// number; it is stored as read, and a pick of the same item stores it again.
void MonthBoxChanged() { chosenMonth = ReadProperty(names::kMonthList, names::kSelectedIndex); }
void DayBoxChanged() { chosenDay = ReadProperty(names::kDayList, names::kSelectedIndex); }
void HourBoxChanged() { chosenHour = ReadProperty(names::kHourList, names::kSelectedIndex); }
