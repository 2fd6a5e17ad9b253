// Lines and circles that meet, worked out directly instead of by the physics.
#pragma once

#include "platform/base/math.h"

namespace scoopwell {

// A ball's position and its movement in one step.
struct PosDir {
  Vec3 pos;
  Vec3 dir;
  bool didCollide = false;
};

// An upright pole.
struct PolePos {
  Vec3 pos;
  Vec3 axis;
  float height = 0;
  float radius = 0;
};

namespace QBMath {

struct HitVector {
  // Whether `position` lies between the wall's ends.
  bool inside = false;
  // How far along the movement, from 0 at its start to 1 at its end.
  float time = 0;
  Vec2 position;
};

struct Circle {
  float x = 0, y = 0;
  float vx = 0, vy = 0;
  float radius = 0;
  bool didCollide = false;
};

// Where the line of the movement from `b1` to `b2` crosses that of the wall from `w1` to `w2`.
// Empty when they are parallel.
HitVector FindIntersection(Vec2 b1, Vec2 b2, Vec2 w1, Vec2 w2);
// The line runs on beyond its two points.
Vec2 ClosestPointonLine(float lx1, float ly1, float lx2, float ly2, float x0, float y0);

// When the two overlap, takes the moving one back along its velocity until they only touch.
Circle DynamicCircleStaticCircleCollision(Circle moving, const Circle& fixed);
// The same, seen from above.
PosDir BallCollidePole(PosDir ball, float ballRadius, const PolePos& pole);

}  // namespace QBMath
}  // namespace scoopwell
