/*
 * Keeps a turn that loses a quarter of itself at each call and is pulled against the node's
 * present angle, then adds it to that angle.
 */
#include "play/common/self_righting.h"

#include "core/math/qb_math.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

// A damped spring, counted in frames.
constexpr float kTurnKept = 0.75f;
constexpr float kTurnStiffness = 0.01f;
constexpr float kTurnFrameRate = 30;

}  // namespace

void TurnTowardsUpright(Node& node, float& turn, float eagerness) {
  const float angle = QBMath::FixAngle(QBMath::GetAngle(node.right().x, node.right().y));
  // An angle of 90 and no turn yet give -0.9; at 30 frames a second and an eagerness of 1 the node
  // goes to 89.1.
  turn = turn * kTurnKept - kTurnStiffness * angle;
  node.SetAngle(angle + eagerness * turn * Time::Get().delta() * kTurnFrameRate);
}

}  // namespace scoopwell
