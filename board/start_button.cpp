// The start button's handlers.
#include "board.h"
#include "names.h"
#include "tables/prompt.h"
#include "tables/start_button.h"
#include "runtime.h"

namespace {

// Walks running now, each nested in a wait of the one before.
std::int32_t walksRunning = 0;

// Counts one walk for as long as it is in scope: a run time whose exit
// unwinds the stack must leave the count true.
struct WalkCount {
    WalkCount() { ++walksRunning; }
    ~WalkCount() { --walksRunning; }
    WalkCount(const WalkCount &) = delete;
    WalkCount &operator=(const WalkCount &) = delete;
};

} // namespace

void StartButtonClicked()
{
    if (chosenMonth == 0 || chosenDay == 0 || chosenHour == 0) {
        WriteProperty(names::kHeaderLabel, names::kCaption, PromptText);
        return;
    }
    if (walksRunning >= kMaxNestedWalks)
        return;
    const WalkCount counted;
    RunReckoning(chosenMonth, chosenDay, chosenHour);
}

void StartButtonGrow(int, int)
{
    WriteProperty(names::kStartButton, names::kPictureWidth, StartPictureHover);
    WriteProperty(names::kStartButton, names::kPictureHeight, StartPictureHover);
}

void StartButtonShrink(int, int)
{
    WriteProperty(names::kStartButton, names::kPictureWidth, StartPictureNormal);
    WriteProperty(names::kStartButton, names::kPictureHeight, StartPictureNormal);
}
