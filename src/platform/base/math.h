// Vectors, rotations and rectangles.
//
// Space is left-handed: x runs right, y up and z away from the viewer. Angles are degrees, and a
// positive angle about z turns counter-clockwise on the screen.
#pragma once

#include <glm/common.hpp>
#include <glm/ext/matrix_float4x4.hpp>
#include <glm/ext/quaternion_float.hpp>
#include <glm/ext/quaternion_geometric.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace scoopwell {

// Vectors start at zero; matrices and quaternions at the identity.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;

constexpr float ToRadians(float degrees) { return degrees * kPi / 180; }
constexpr float ToDegrees(float radians) { return radians * 180 / kPi; }
constexpr float Clamp01(float value) { return value < 0 ? 0 : value > 1 ? 1 : value; }

// The nearest integer, halves going to the even neighbour. Safe for any float.
int RoundToInt(float value);

inline Vec2 XY(Vec3 v) { return {v.x, v.y}; }

// The unit vector at that angle from the x axis.
Vec2 Direction(float degrees);

// The unit vector along `v`, or zero when `v` is too short to have a direction.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

bool IsFinite(Vec2 v);
bool IsFinite(Vec3 v);

// Euler angles turn about z, then x, then y. `ToEuler` answers in 0..360.
Quat FromEuler(Vec3 degrees);
Vec3 ToEuler(Quat rotation);

// An upright rectangle, from its lower left to its upper right corner.
struct Rect {
  Vec2 min;
  Vec2 max;

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 size() const { return max - min; }
  Vec2 center() const { return (min + max) / 2.f; }
  bool Contains(Vec2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  bool Overlaps(const Rect& other) const {
    return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y &&
           other.min.y <= max.y;
  }
  bool operator==(const Rect&) const = default;
};

}  // namespace scoopwell
