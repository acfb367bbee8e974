// The reckoning walk over the twelve palaces.
#include "board.h"
#include "tables/cardinal_palaces.h"
#include "tables/month_start.h"
#include "tables/walk.h"
#include "runtime.h"

namespace {

std::int32_t NextPalace(std::int32_t palace)
{
    return palace == 12 ? 1 : palace + 1;
}

std::int32_t PreviousPalace(std::int32_t palace)
{
    return palace == 1 ? 12 : palace - 1;
}

// Lights `count` palaces in ring order, starting with the one the marker
// stands on, each step followed by the pause. Returns where it ends.
std::int32_t CountedWalk(std::int32_t marker, std::int32_t count)
{
    marker = PreviousPalace(marker);
    for (std::int64_t step = 1; step <= count; ++step) {
        marker = NextPalace(marker);
        FlashPalace(marker);
        DelayWithEvents(StepPause);
    }
    return marker;
}

} // namespace

std::int32_t RunReckoning(std::int32_t month, std::int32_t day, std::int32_t hour)
{
    // The month list offers 1..12 only; any other month has no start palace.
    if (month < 1 || month > 12)
        return 0;

    ResetBoard();
    std::int32_t marker = MonthStartPalace[month - 1];
    marker = CountedWalk(marker, month);
    marker = CountedWalk(marker, day);
    marker = CountedWalk(marker, hour);

    // Of any three neighbouring palaces exactly one is cardinal, so one of
    // the tested steps always stops the final walk.
    marker = PreviousPalace(PreviousPalace(marker));
    std::int32_t answerClass = 0;
    for (std::int32_t step = 1; step <= FinalWalkMaxSteps; ++step) {
        marker = NextPalace(marker);
        FlashPalace(marker);
        if (step >= FinalWalkFirstTest && IsCardinal(marker)) {
            answerClass = step - FinalWalkFirstTest + 1;
            break;
        }
        DelayWithEvents(StepPause);
    }

    MarkPalace(marker);
    ShowHeaderAndSeal(marker, answerClass);
    ShowVerse();
    return answerClass;
}
