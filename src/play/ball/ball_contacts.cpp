/*
 * Turns a ball's contacts and trigger overlaps into damping, squishes, sounds, faces, death and
 * points. The contact hooks share contacts_, the colliders touched now, as well as the collision
 * point and angle that PointAt sets. OnContactBegin runs through a chain of early returns, so the
 * order of its steps decides what a caught, dying or slow ball still does. Triggers take a path of
 * their own, which picks things up and scores in hoops.
 */
#include <algorithm>
#include <cmath>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/math/qb_math.h"
#include "core/sand/sand_terrain.h"
#include "platform/audio/audio.h"
#include "platform/base/time.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "platform/services/haptics.h"
#include "play/ball/ball_party_script.h"
#include "play/ball/ball_script.h"
#include "play/ball/face_script.h"
#include "play/common/sand_damping.h"
#include "play/common/surface_sounds.h"
#include "play/common/tags.h"
#include "play/cups/basket_script.h"
#include "play/cups/hoop_script.h"
#include "play/obstacles/pickups/coin_script.h"
#include "screens/game/game_view.h"
#include "screens/game/minigame_panel_script.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

// How fast a hit has to be, in board units a second, to count at all, to squish and to be felt.
constexpr float kNoticedHitSpeed = 1;
constexpr float kSquishingHitSpeed = 6;
constexpr float kFeltHitSpeed = 12;
constexpr float kLeastTimeBetweenSquishes = 0.3f;
constexpr float kFaceMovesSpeed = 1;
constexpr float kVolumePerHitSpeed = 0.01f;

// The net stops a ball that comes this near its middle, no flatter than this, and sways it.
constexpr float kSwishHalfWidth = 1;
constexpr float kFlattestSwish = 4;
constexpr float kSwishForce = 10;

void TakeStar(Node& star) {
  star.SetActive(false);
  if (SettingsView::instance->soundOn()) Audio::Get().PlayOneShot("Stars");
}

// The script sits on the parent of the part that was touched. Null if there is no parent or it is
// no hoop.
HoopScript* HoopOf(const Node& part) {
  return part.parent() ? part.parent()->Get<HoopScript>() : nullptr;
}

}  // namespace

void BallScript::OnContactBegin(const Contact& contact) {
  const Node& other = contact.other.node();
  if (other.layer() == LayerNumber::Fuse) return;
  // Recorded before the returns below, so a ball that is caught or touches the Air layer still
  // knows what it touches.
  RememberContact(contact.other);
  if (other.layer() != LayerNumber::Sand) lastContact_ = contact.point;
  if (isCaught() || other.layer() == LayerNumber::Air) return;

  // Comes before the speed test, so even a hit too soft to be heard damps the ball.
  if (SandTerrain::IsSandOrArcWall(contact.otherObject())) {
    speed = DampOnSand(*rigidBody, vel_, speed);
  }
  // Spikes kill at any speed, and a ball that died neither squishes nor sounds.
  if (DieOnSpikes(contact)) return;
  PointAt(contact.point);

  const float hitSpeed = contact.relativeSpeed();
  if (hitSpeed < kNoticedHitSpeed) return;
  SquishOnHit(hitSpeed);
  if (other.layer() == LayerNumber::BasketBall) HitCup(other, hitSpeed);
  // A surface without a known tag sounds like sand. A hit at speed 20 is passed on with volume
  // 0.2.
  const Surface surface = SurfaceOf(other.tag());
  sounds->Hit(surface == Surface::None ? Surface::Sand : surface, hitSpeed * kVolumePerHitSpeed);
}

void BallScript::OnContactStay(const Contact& contact) {
  RememberContact(contact.other);
  // Tested again while the contact lasts, since a ball resting on a spike can lose its helmet
  // there.
  if (DieOnSpikes(contact)) return;
  sounds->Roll(SurfaceOf(contact.other.node().tag()), rigidBody->speed());
  PointAt(contact.point);
  if (!face) return;
  if (rigidBody->speed() > kFaceMovesSpeed) {
    face->Move();
  } else {
    face->StopMove();
  }
}

void BallScript::OnContactEnd(const Contact& contact) {
  // Refs whose collider is gone are dropped too, or contacts_ would not become empty and the face
  // would not show the fall.
  std::erase_if(contacts_,
                [&](Collider* touched) { return !touched || touched == &contact.other; });
  collisionPoint_ = {};
  sounds->StopRolling(SurfaceOf(contact.other.node().tag()));
  if (face && contacts_.empty() && rigidBody->velocity().y < 0) face->Fall();
}

void BallScript::RememberContact(Collider& other) {
  if (std::ranges::find(contacts_, &other, &Ref<Collider>::get) == contacts_.end()) {
    contacts_.push_back(other);
  }
}

void BallScript::PointAt(Vec2 contactPoint) {
  collisionPoint_ = contactPoint;
  const Vec2 offset = contactPoint - XY(node().position());
  contactAngle_ = QBMath::GetAngle(offset.x, offset.y);
}

// True means the ball is dead and the caller must stop. Further spikes find the node inactive and
// return early, so the party and the game over happen once.
bool BallScript::DieOnSpikes(const Contact& contact) {
  if (contact.other.node().tag() != tags::kSpike || !GameGlobals::spikeDeath) return false;
  if (isCaught() || helmetOn) return false;
  // It may meet several spikes in one step.
  if (!node().active()) return true;

  GameManager& game = *GameManager::instance;
  // Made before Vanish, while the ball still has the position, look and velocity that the party
  // takes over.
  if (Node* party = game.AddLevelObject("BallParty", node().position())) {
    party->Get<BallPartyScript>()->Init(node(), *renderer, &contact, rigidBody->velocity());
  }
  Vanish();
  // Losing a ball without a cup doesn't end the game.
  if (ballItem->hasCup()) game.GameOver();
  ReleaseBalloons();
  return true;
}

void BallScript::SquishOnHit(float hitSpeed) {
  const float now = Time::Get().now();
  // After a squish at 10 s, a hit at 10.2 s is ignored and one at 10.4 s counts.
  if (hitSpeed <= kSquishingHitSpeed || now <= lastSquish_ + kLeastTimeBetweenSquishes) return;
  if (!node().activeInScene()) {
    Log("Cannot squish - ball was dead?");
    return;
  }
  Bounce(hitSpeed);
  lastSquish_ = now;
}

void BallScript::HitCup(const Node& part, float hitSpeed) {
  // A cup's part names its cup through BasketPart, while a hoop is found through the parent. A
  // part with neither is ignored.
  const BasketPart* cupPart = part.Get<BasketPart>();
  BasketScript* cup = cupPart ? cupPart->basket.get() : nullptr;
  HoopScript* hoop = HoopOf(part);
  if (!cupPart && !hoop) return;

  // By the colour that the level gave the ball, whatever it has now.
  if (cup && cup->ballItem->basketColor == ballItem->ballColor) {
    cup->HiliteBasket();
    DidHitBasket(*cup);
  }
  if (hoop && GameManager::instance->levelData->levelType == LevelType::basketball) {
    hoop->HiliteBasket();
  }
  // Felt whatever the colour of the cup.
  if (hitSpeed > kFeltHitSpeed && SettingsView::instance->vibrateOn())
    Haptics::Get().MediumImpact();
}

// The tests don't exclude each other, and every collider ends up in waterDropsInContact.
void BallScript::OnTriggerBegin(Collider& other) {
  if (other.node().layer() == LayerNumber::Star) TakeStar(other.node());
  if (auto* coin = other.node().Get<CoinScript>()) coin->Pickup();
  if (other.node().tag() == tags::kInsideBasket) DropThroughHoop(other.node());
  waterDropsInContact.Enter(other);
}

void BallScript::DropThroughHoop(const Node& inside) {
  const Vec2 pace = glm::abs(rigidBody->velocity());
  const float offCenter = node().position().x - inside.position().x;
  // With a vertical speed of 2 the sideways speed must stay below 8.
  if (pace.x >= kFlattestSwish * pace.y || std::abs(offCenter) >= kSwishHalfWidth) return;
  rigidBody->SetVelocity({});
  // Pushes away from the middle: a ball 0.5 to the right gets a force of 5 to the right.
  rigidBody->AddForce({offCenter * kSwishForce, 0});

  GameManager& game = *GameManager::instance;
  const HoopScript* hoop = HoopOf(inside);
  // The net has stopped the ball by now, even in a normal level. inBasket keeps the same ball from
  // scoring again while it is set.
  if (game.levelData->levelType == LevelType::normal || inBasket || !hoop) return;
  game.AddLevelObject("GoalParty", hoop->node().position() + Vec3(0, -1, 0));
  GameView::instance->miniGamePanel->AddScore(MinigamePanelScript::kPointsPerBasket);
  inBasket = true;
}

}  // namespace scoopwell
