// The timing and length of the reckoning walks.
#pragma once

#include <cstdint>

// How long a palace stays lit on one step, in ms.
inline constexpr std::int32_t PalaceLitTime = 200;
// The pause after a step, in ms.
inline constexpr std::int32_t StepPause = 50;
// The final walk tests steps FinalWalkFirstTest .. FinalWalkMaxSteps; the
// step that stops it gives class (step - FinalWalkFirstTest + 1).
inline constexpr std::int32_t FinalWalkFirstTest = 8;
inline constexpr std::int32_t FinalWalkMaxSteps = 10;
