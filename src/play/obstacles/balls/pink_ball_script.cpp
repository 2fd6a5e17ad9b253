/*
 * Brakes, squishes and bursts a ball on top of the shared obstacle behaviour. Each step records
 * the velocity, contacts use that record to damp the ball on sand, and the frame callbacks turn
 * the model's nodes to match. Records older than version 2 skip the braking, the damping and the
 * squish on contact, but spikes still burst them.
 */
#include "play/obstacles/balls/pink_ball_script.h"

#include <algorithm>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/level/play_events.h"
#include "core/math/qb_math.h"
#include "core/sand/sand_terrain.h"
#include "platform/base/time.h"
#include "platform/physics/contact.h"
#include "platform/scene/node.h"
#include "play/ball/ball_party_script.h"
#include "play/common/sand_damping.h"
#include "play/common/squish.h"
#include "play/common/tags.h"

namespace scoopwell {
namespace {

// In board units a second.
constexpr float kSquishingHitSpeed = 6;
constexpr float kHardestHitSpeed = 20;
// In board units, so a small ball is squished more.
constexpr float kDeepestSquish = 0.6f;
constexpr float kSquishSeconds = 0.5f;
constexpr float kLeastTimeBetweenSquishes = 0.3f;

}  // namespace

bool PinkBallScript::rollsLikeABall() const { return obstacle && obstacle->version >= 2; }

void PinkBallScript::OnStep() {
  ObstacleScript::OnStep();
  if (!rollsLikeABall()) return;
  vel_ = rigidBody->velocity();
  speed_ = glm::length(vel_);
  // Once set, isMoving_ holds below the starting speed until BrakeWhenSlow returns zero, so a
  // slowing ball is braked right down, while one that never got going is left alone.
  if (speed_ > kStartsMovingSpeed) isMoving_ = true;
  if (!isMoving_) return;
  speed_ = BrakeWhenSlow(*rigidBody);
  if (speed_ > 0) return;
  vel_ = {};
  isMoving_ = false;
}

void PinkBallScript::OnContactBegin(const Contact& contact) {
  ObstacleScript::OnContactBegin(contact);
  if (contact.other.node().tag() == tags::kSpike) ExplodeNow();
  if (!rollsLikeABall()) return;
  if (SandTerrain::IsSandOrArcWall(contact.otherObject())) {
    // The contact may already have changed the body's velocity, so the values from the start of
    // the step are passed in.
    speed_ = DampOnSand(*rigidBody, vel_, speed_);
  }
  PointAt(contact.point);

  const float now = Time::Get().now();
  if (contact.relativeSpeed() <= kSquishingHitSpeed) return;
  if (now <= lastSquish_ + kLeastTimeBetweenSquishes) return;
  // The spike test above may just have switched the node off.
  if (!node().activeInScene()) return Log("Cannot squish - ball was dead?");
  Bounce(contact.relativeSpeed());
  lastSquish_ = now;
}

void PinkBallScript::OnContactStay(const Contact& contact) {
  ObstacleScript::OnContactStay(contact);
  PointAt(contact.point);
}

void PinkBallScript::PointAt(Vec2 contactPoint) {
  const Vec2 offset = contactPoint - XY(node().position());
  ballAngle_ = QBMath::GetAngle(offset.x, offset.y);
}

void PinkBallScript::Bounce(float strength) {
  // The division turns board units into the node's own: a depth of 0.6 at scale 2 becomes 0.3.
  const float depth = SquishDepth(strength, kHardestHitSpeed, kDeepestSquish) / node().scale().x;
  StartRoutine(squishing_, SpringBack_CR(*scaleObject, depth, kSquishSeconds));
}

void PinkBallScript::OnFrame() {
  rotateObject->SetAngle(ballAngle_);
  // Comes after the turn of rotateObject, which carries this node with it.
  innerRotateObject->SetRotation(node().rotation());
}

void PinkBallScript::OnLateFrame() { shineObject->SetRotation({}); }

void PinkBallScript::ExplodeNow() {
  GameManager& game = *GameManager::instance;
  // A ball already switched off does not burst again, and a false answer from the event leaves it
  // as it is.
  if (!node().active() || !game.events().TriggerPinkBallExplosion(*this)) return;
  if (Node* party = game.AddLevelObject("BallParty", node().position())) {
    party->Get<BallPartyScript>()->Init(node(), *thisRenderer, nullptr, rigidBody->velocity());
    const float radius = obstacle->ballRadius();
    if (radius > 0) party->SetScale(std::max(radius, GameGlobals::minRadius));
  }
  node().SetLayer(LayerNumber::Hidden);
  node().SetActive(false);
  ReleaseBalloons();
}

}  // namespace scoopwell
