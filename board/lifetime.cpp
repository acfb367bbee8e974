// Start and end of the program, and the events the window binds.
#include "board.h"
#include "names.h"
#include "runtime.h"

std::int32_t ProgramStart()
{
    InitRuntime();
    InitGlobals();
    RegisterGlobalCleanup(DestroyGlobals);
    LoadStartWindow(names::kWindow, BoundEvents, BoundEventCount);
    RunMessageLoop();
    return 0;
}

void InitGlobals()
{
    // Nothing to set up: the chosen numbers are reset when the window is created.
}

void DestroyGlobals()
{
    // Nothing to release: every table and picture is constant data.
}

void MainWindowWillBeDestroyed()
{
    ExitProgram(0);
}

const EventBinding BoundEvents[] = {
    {names::kWindow, names::kCreated, MainWindowCreated, nullptr},
    {names::kWindow, names::kWillBeDestroyed, MainWindowWillBeDestroyed, nullptr},
    {names::kMonthList, names::kItemChosen, MonthBoxChanged, nullptr},
    {names::kDayList, names::kItemChosen, DayBoxChanged, nullptr},
    {names::kHourList, names::kItemChosen, HourBoxChanged, nullptr},
    {names::kStartButton, names::kClicked, StartButtonClicked, nullptr},
    {names::kStartButton, names::kMouseEntered, nullptr, StartButtonGrow},
    {names::kStartButton, names::kMouseLeft, nullptr, StartButtonShrink},
    {names::kFadeTimer, names::kTick, FadeTimerTick, nullptr},
};
const int BoundEventCount = int(sizeof BoundEvents / sizeof BoundEvents[0]);
