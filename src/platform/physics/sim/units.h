// Between the game's units and Box2D's, and what may be handed to Box2D at all: its assertions end
// the process, so nothing that could trip one gets past these.
#pragma once

#include <box2d/b2_math.h>

#include <cmath>

#include "platform/base/math.h"

namespace scoopwell::sim {

// Box2D moves nothing more than 2 m in a step. At this scale that is 200 units a second, well over
// the speed at which a ball counts as lost.
inline constexpr float kMetersPerUnit = 0.5f;

// For lengths, velocities, forces and impulses alike. A torque takes the factor twice.
inline b2Vec2 ToMeters(Vec2 v) { return {v.x * kMetersPerUnit, v.y * kMetersPerUnit}; }
inline Vec2 ToUnits(b2Vec2 v) { return Vec2(v.x, v.y) / kMetersPerUnit; }
inline float ToNewtonMeters(float torque) { return torque * kMetersPerUnit * kMetersPerUnit; }

// Finite, and small enough that the solver's products stay so.
inline bool IsUsable(float value) { return std::abs(value) <= 1e9f; }
inline bool IsUsable(Vec2 v) { return IsUsable(v.x) && IsUsable(v.y); }

inline float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

// A place and a turn in the plane, in board units.
struct Frame {
  Vec2 ToLocal(Vec2 point) const { return TurnToLocal(point - origin); }
  Vec2 ToWorld(Vec2 point) const { return origin + TurnToWorld(point); }
  Vec2 TurnToLocal(Vec2 v) const { return {glm::dot(right, v), Cross(right, v)}; }
  Vec2 TurnToWorld(Vec2 v) const { return right * v.x + Vec2(-right.y, right.x) * v.y; }
  float radians() const { return std::atan2(right.y, right.x); }

  Vec2 origin;
  Vec2 right{1, 0};
};

// The turn, at most half a circle either way, that leads from one angle to the other.
inline float ShortestTurn(float fromRadians, float toRadians) {
  return std::remainder(toRadians - fromRadians, 2 * kPi);
}

}  // namespace scoopwell::sim
