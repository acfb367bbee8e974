// The start button's picture sizes and how deep presses during walks nest.
#pragma once

#include <cstdint>

inline constexpr std::int32_t StartPictureNormal = 90;
inline constexpr std::int32_t StartPictureHover = 100;

// The most walks that may run at once, each nested in a wait of the one it
// interrupted (the first walk counts). Every level keeps a walk, its wait and
// the toolkit's event delivery on the one stack: some tens of KB per level at
// most, so 64 levels stay far inside the usual 8 MB main-thread stack, even
// under sanitizers. Reaching it takes many seconds of steady clicking, well
// past any real use; presses beyond it are ignored rather than risk the stack.
inline constexpr std::int32_t kMaxNestedWalks = 64;
