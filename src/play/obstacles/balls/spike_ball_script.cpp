#include "play/obstacles/balls/spike_ball_script.h"

#include <algorithm>
#include <cmath>

#include "core/math/qb_lerp.h"
#include "core/math/qb_math.h"
#include "core/model/obstacle.h"
#include "platform/physics/collider.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

constexpr float kSmallestRadius = 0.1f;
constexpr float kUsualRadius = 2;
constexpr float kMostDepth = 4;
constexpr float kMassPerRadius = 0.5f;

// To a square unit of its surface. The most is for records far larger than the editor makes.
constexpr float kArmDensity = 0.6f;
constexpr int kFewestArms = 16;
constexpr int kMostArms = 1000;
// The smallest ball's spikes are this much stouter, or they could not be seen.
constexpr float kStoutestArm = 2.4f;

// Spikes are equally long on balls of every size.
SpikeBallScript::Arms ArmsFor(float radius, float reach) {
  const int count = RoundToInt(4 * kPi * radius * radius * kArmDensity);
  const float length = kUsualRadius / radius;
  if (count > kFewestArms) return {std::min(count, kMostArms), Vec3(length), reach};
  const float grown = QBMath::ProgressInIntervall(radius, kSmallestRadius, kUsualRadius);
  const float girth = QBLerp::EaseInOutCubic(kStoutestArm, 1, grown, 1);
  return {kFewestArms, {girth, length, girth}, reach};
}

}  // namespace

// A Fibonacci lattice.
Vec2 SpikeBallScript::GetArmAngle(int index, int total) {
  constexpr float kGoldenTurn = 10.166408f;
  const float place = index + 0.5f;
  return {ToDegrees(std::acos(1 - 2 * place / total)), ToDegrees(place * kGoldenTurn)};
}

void SpikeBallScript::Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) {
  ObstacleScript::Setup(std::move(record), obstacleIndex);
  const float radius = std::max(obstacle->ballRadius(), kSmallestRadius);
  node().SetScale({2 * radius, 2 * radius, std::min(2 * radius, kMostDepth)});
  rigidBody->SetMass(radius * kMassPerRadius);
  cCollider->SetRadius(spikeHeight / radius + 0.5f);
  addArms(node(), ArmsFor(radius, cCollider->radius()));
}

}  // namespace scoopwell
