/*
 * Solves meetings of lines and circles in closed form, keeping no state between calls. Crossings
 * come from ratios of cross products, and nearest points from projecting onto a line's unit
 * direction. The pole test runs the circle test on x and z and carries the height through
 * unchanged.
 */
#include "core/math/collision_math.h"

#include <algorithm>
#include <cmath>

namespace scoopwell::QBMath {
namespace {

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 ClosestPoint(Vec2 onLine, Vec2 along, Vec2 point) {
  const Vec2 direction = Normalized(along);
  return onLine + direction * glm::dot(point - onLine, direction);
}

}  // namespace

HitVector FindIntersection(Vec2 b1, Vec2 b2, Vec2 w1, Vec2 w2) {
  const Vec2 move = b2 - b1;
  const Vec2 wall = w2 - w1;
  const float across = Cross(move, wall);
  if (across == 0) return {};
  const float alongWall = Cross(w1 - b1, move) / across;
  // `inside` tests the wall alone; a crossing outside the movement shows only in `time`. Moving
  // from (0, 0) to (4, 0) against a wall from (2, -1) to (2, 1), `across` is 8 and both shares are
  // 4 / 8.
  return {.inside = alongWall >= 0 && alongWall <= 1,
          .time = Cross(w1 - b1, wall) / across,
          .position = w1 + wall * alongWall};
}

Vec2 ClosestPointonLine(float lx1, float ly1, float lx2, float ly2, float x0, float y0) {
  return ClosestPoint({lx1, ly1}, {lx2 - lx1, ly2 - ly1}, {x0, y0});
}

Circle DynamicCircleStaticCircleCollision(Circle moving, const Circle& fixed) {
  const Vec2 position{moving.x, moving.y};
  const Vec2 velocity{moving.vx, moving.vy};
  const Vec2 center{fixed.x, fixed.y};
  const float reach = moving.radius + fixed.radius;
  moving.didCollide = glm::distance(position, center) <= reach;
  if (!moving.didCollide) return moving;

  const Vec2 nearest = ClosestPoint(position, velocity, center);
  const float miss = glm::distance(nearest, center);
  // With `reach` 5 and `miss` 3, the circles touch 4 before the nearest point. Rounding could push
  // the difference below zero, and its root would be NaN.
  const float back = std::sqrt(std::max(0.f, reach * reach - miss * miss));
  const Vec2 touching = nearest - Normalized(velocity) * back;
  moving.x = touching.x;
  moving.y = touching.y;
  return moving;
}

PosDir BallCollidePole(PosDir ball, float ballRadius, const PolePos& pole) {
  const Circle moved = DynamicCircleStaticCircleCollision(
      {ball.pos.x, ball.pos.z, ball.dir.x, ball.dir.z, ballRadius},
      {.x = pole.pos.x, .y = pole.pos.z, .radius = pole.radius});
  return {{moved.x, ball.pos.y, moved.y}, ball.dir, moved.didCollide};
}

}  // namespace scoopwell::QBMath
