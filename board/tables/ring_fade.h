// How the ring picture fades in.
#pragma once

#include <cstdint>

// Added to the ring's opacity on every tick, in double precision.
inline constexpr double RingFadeStep = 25.0;
// Milliseconds between ticks.
inline constexpr std::int32_t RingFadePeriod = 100;
// A tick that leaves the opacity at this level or above stops the timer.
inline constexpr std::int32_t RingFadeStopLevel = 255;
