// The ring picture's fade-in.
#include "board.h"
#include "names.h"
#include "tables/ring_fade.h"
#include "runtime.h"

void BeginRingFade()
{
    // Opacity first, so the ring never shows at the level it had before.
    WriteProperty(names::kRingBox, names::kOpacity, 0);
    WriteProperty(names::kRingBox, names::kVisible, 1);
    // A running timer keeps its phase: writing its own period changes nothing.
    WriteProperty(names::kFadeTimer, names::kPeriod, RingFadePeriod);
}

void FadeTimerTick()
{
    const std::int32_t level = ReadProperty(names::kRingBox, names::kOpacity);
    // Any 32-bit level plus the step fits a 64-bit integer; keep its low 32 bits.
    const auto sum = static_cast<std::int64_t>(static_cast<double>(level) + RingFadeStep);
    const auto next = static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(sum)));
    WriteProperty(names::kRingBox, names::kOpacity, next);
    // Judge by what the box holds, not by what was computed.
    if (ReadProperty(names::kRingBox, names::kOpacity) >= RingFadeStopLevel)
        WriteProperty(names::kFadeTimer, names::kPeriod, 0);
}
