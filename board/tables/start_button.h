// The start button's picture sizes and how deep presses during walks nest.
#pragma once

#include <cstdint>

inline constexpr std::int32_t StartPictureNormal = 90;
inline constexpr std::int32_t StartPictureHover = 100;

// The most walks that may run at once, each nested in a wait of the one it
// interrupted (the first walk counts). Every level keeps a walk, its wait and
// the toolkit's event delivery on the one stack: about 4 KB per level in the
// real program on an X display (5.5 KB under sanitizers), so 64 levels take
// some 256 KB, far inside the usual 8 MB main-thread stack. Reaching the
// bound takes many seconds of steady clicking during walks, and unwinding it
// takes 64 walks; presses beyond it are ignored rather than risk the stack.
inline constexpr std::int32_t kMaxNestedWalks = 64;
