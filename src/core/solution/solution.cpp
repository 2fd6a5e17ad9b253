/*
 * Converts board positions and angles to whole hundredths for a recording, and back again for its
 * replay.
 */
#include "core/solution/solution.h"

#include "core/math/qb_math.h"

namespace scoopwell {
namespace {

constexpr float kHundredths = 100;

// Digits past the second decimal are lost: 1.239 is kept as 123 and comes back as 1.23.
int ToHundredths(float value) { return QBMath::TruncateToInt(value * kHundredths); }

}  // namespace

SolutionPlayback::SolutionPlayback(PlaybackItem item, int index, Vec2 position, float degrees,
                                   PlaybackAction action)
    : item(item),
      i(index),
      x(ToHundredths(position.x)),
      y(ToHundredths(position.y)),
      angle(ToHundredths(degrees)),
      action(action) {}

Vec2 SolutionPlayback::ToVector2() const { return Vec2(x, y) / kHundredths; }

// The divisor is a float, so the fraction survives.
Vec3 SolutionPlayback::ToEulerAngle() const { return {0, 0, angle / kHundredths}; }

DragPos::DragPos(Vec2 position) : x(ToHundredths(position.x)), y(ToHundredths(position.y)) {}

Vec2 DragPos::ToVector2() const { return Vec2(x, y) / kHundredths; }

}  // namespace scoopwell
