// A ball's search for the freest way ahead.
#include "core/layer_number.h"
#include "core/math/qb_math.h"
#include "core/model/ball_item.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "play/ball/ball_script.h"

namespace scoopwell {
namespace {

constexpr LayerMask kInTheWay = MaskOf(LayerNumber::Sand, LayerNumber::Wall, LayerNumber::Obstacle);
constexpr float kLookAhead = 6;
// A little smaller than the ball, or the ground it rolls on would bar every way.
constexpr float kProbeToBall = 0.9f;
// In degrees.
constexpr int kTurnStep = 10;
constexpr int kWidestTurn = 90;

float FreeDistance(Vec2 from, float radius, Vec2 heading) {
  for (const CastHit& hit :
       Physics::Get().CircleCast(from, radius, heading, kLookAhead, kInTheWay)) {
    if (!hit.collider->isTrigger()) return hit.distance;
  }
  return kLookAhead;
}

}  // namespace

// Of equally free ways, the smallest turn wins.
Vec2 BallScript::FindBestDirection() const {
  const Vec2 velocity = rigidBody->velocity();
  if (velocity == Vec2(0)) return velocity;

  Vec2 best = velocity;
  float freest = 0;
  for (int turn = 0; turn <= kWidestTurn; turn += kTurnStep) {
    for (const int degrees : {turn, -turn}) {
      const Vec2 turned = QBMath::RotateVector(velocity, degrees);
      const float free =
          FreeDistance(rigidBody->position(), ballItem->radius * kProbeToBall, turned);
      if (free <= freest) continue;
      freest = free;
      best = turned;
    }
  }
  return best;
}

}  // namespace scoopwell
