// The timing of a blink, which faces and bare eyes share. Times are seconds.
#pragma once

#include "core/math/qb_random.h"

namespace scoopwell::blink {

inline constexpr float kFrameTime = 0.04f;
// A bump shuts the eyes: at this frame of the blink, for this long.
inline constexpr int kShutFrame = 2;
inline constexpr float kShutTime = 0.4f;

inline float DrawPause() { return QBRandom::Range(0.1f, 5.f); }

}  // namespace scoopwell::blink
