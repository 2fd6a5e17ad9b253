/*
 * Runs a balloon from start to pop and back. Each step nudges it sideways and turns it upright,
 * while spikes, bombs and blasts lead to ExplodeNow. A pop hides the balloon and stops its physics
 * but keeps the object and state_, so that an undo can restore it. state_ also remembers bomb hits
 * and blasts, because either may come first.
 */
#include "play/obstacles/balloons/balloon2_script.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/level/play_events.h"
#include "data/local_db.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/physics/contact.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/node.h"
#include "platform/services/haptics.h"
#include "play/ball/ball_script.h"
#include "play/common/clip_choice.h"
#include "play/common/tags.h"
#include "play/obstacles/bombs/bomb_script.h"
#include "play/obstacles/obstacle_script.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

constexpr float kMassAtUnitRadius = 0.3f;
constexpr float kMassExponent = 1.2f;
constexpr float kSwayImpulse = 0.02f;
// Leaning further than this rights it no faster, so a load can tip it.
constexpr float kFullLean = 0.1f;

constexpr float kUsualDiameter = 5;
constexpr int kScraps = 50;

// The hits that it remembers, in board units a second, and for how many seconds.
constexpr float kArmedBombHitSpeed = 0.1f;
constexpr float kIdleBombHitSpeed = 10;
constexpr float kBombMemory = 1.5f;

bool BombsPopOnTouch() { return LocalDB::instance->GetAppConfigInt("bomb_pop_balloon", 0) == 1; }

}  // namespace

// The flag counts only from version 2 on: an older record that has it set gives a plain balloon.
bool Balloon2Script::isSticky() const {
  return obstacleScript->obstacle->version >= 2 && obstacleScript->obstacle->special;
}

Node& Balloon2Script::anchorGroup() const { return *anchor->node().parent(); }

void Balloon2Script::OnStart() {
  Inflate();
  Paint(*anchor);
  Paint(*knot2);
  list.push_back(this);
  // At radius 2.5 the mass is 0.3 * 2.5^1.2, about 0.9, and the drag 0.4: a larger balloon is
  // heavier but has less drag.
  rigidBody->SetMass(kMassAtUnitRadius * std::pow(ballRadius_, kMassExponent));
  rigidBody->SetDrag(1 / ballRadius_);
  scale_ = node().scale().x / kUsualDiameter;
  anchorGroup().SetActive(isSticky());
  if (isSticky()) StartRoutine(CheckPegsLate());
}

void Balloon2Script::OnStep() {
  if (paused_ || isPopped()) return;
  rigidBody->AddImpulse({kSwayImpulse * Drift(), 0});
  rigidBody->AddTorqueImpulse(kRighting * std::clamp(node().up().x, -kFullLean, kFullLean));
}

void Balloon2Script::OnContactBegin(const Contact& contact) {
  if (IsAir(contact)) return;
  const Node& other = contact.other.node();
  if (other.tag() == tags::kSpike) return ExplodeNow();
  if (auto* bomb = other.Get<BombScript>()) MeetBomb(*bomb, contact.relativeSpeed());
  Bump(contact.relativeSpeed());
}

void Balloon2Script::MeetBomb(BombScript& bomb, float hitSpeed) {
  Log("Bomb hit balloon2 with relativeVelocity:{}", hitSpeed);
  const bool armed = bomb.isBlinking() || bomb.exploding();
  // At 5 units a second an armed bomb is remembered and an idle one is not. A new hit replaces the
  // one before.
  if (hitSpeed > (armed ? kArmedBombHitSpeed : kIdleBombHitSpeed)) {
    state_.lastBombContact = bomb;
    state_.lastBombContactTime = Time::Get().now();
  }
  if (state_.bombJustExploded == &bomb && BombsPopOnTouch()) ExplodeNow();
}

void Balloon2Script::BombDidExplode(BombScript& bomb) {
  const float sinceHit = std::abs(Time::Get().now() - state_.lastBombContactTime);
  // After a hit at 10 s, the same bomb's blast at 11.4 s can pop it; at 11.5 s the blast is only
  // noted, for MeetBomb to find if they touch later.
  if (state_.lastBombContact != &bomb || sinceHit >= kBombMemory) {
    state_.bombJustExploded = bomb;
  } else if (BombsPopOnTouch()) {
    ExplodeNow();
  }
}

// It may meet two spikes in one step, and a replay pops it both by the blast and by the record.
void Balloon2Script::ExplodeNow() {
  // The event comes second, so a balloon already popped does not raise it again; a false answer
  // leaves the balloon whole.
  if (isPopped() || !GameManager::instance->events().TriggerBalloonExplosion(*obstacleScript))
    return;
  SetPopped(true);
  RemoveConnected();
  ShowPop();
  obstacleScript->ReleaseBalloons();
  // state_ still names the load after RemoveConnected, which lets these lines, and a later undo,
  // find it.
  if (state_.connectedObstacle) state_.connectedObstacle->RemoveBalloon(*this);
  if (state_.connectedBall) state_.connectedBall->RemoveBalloon(*this);
}

void Balloon2Script::SetPopped(bool popped) {
  state_.isPopped = popped;
  for (Node* part : {&node(), &renderer->node()}) {
    part->SetLayer(popped ? LayerNumber::Hidden : LayerNumber::Balloon);
  }
  rigidBody->SetSimulated(!popped);
  scaleObject->SetActive(!popped);
  knot->node().SetActive(!popped);
}

void Balloon2Script::ShowPop() {
  if (SettingsView::instance->soundOn()) {
    audioSource->SetVolume(1);
    audioSource->SetPitch(1 / scale_);
    audioSource->Play(ChooseAnyClip(audioClips));
  }
  party->style.material = renderer->sharedMaterial();
  party->Emit(kScraps);
  if (SettingsView::instance->vibrateOn()) Haptics::Get().MediumImpact();
}

void Balloon2Script::UndoExplode() {
  SetPopped(false);
  stickyAnchor->stuck = false;
  anchorGroup().SetActive(isSticky());
  // The ties are made again from state_, so the saved state must be back in it before this runs.
  if (state_.connectedObstacle) TieTo(*state_.connectedObstacle->rigidBody);
  if (state_.connectedBall) TieTo(*state_.connectedBall->rigidBody);
}

void Balloon2Script::SaveStateForUndo() {
  const BallScript* ball = state_.connectedBall;
  // Without a ball the position is a filler that RestoreStateForUndo does not read, for it tests
  // the ball in the same saved state.
  savedProps_.Push({state_, lastSquish_, time_, ball ? ball->rigidBody->position() : Vec2()});
}

void Balloon2Script::RestoreStateForUndo() {
  const SavedProps* props = savedProps_.StepBack();
  if (!props) return;
  const bool wasPopped = std::exchange(state_, props->state).isPopped;
  lastSquish_ = props->lastSquish;
  time_ = props->time;
  // The ball goes back before UndoExplode ties it again, so that the tie is made with the ball in
  // its saved place.
  if (state_.connectedBall) state_.connectedBall->rigidBody->SetPosition(props->connectedBallPos);
  if (wasPopped && !isPopped()) UndoExplode();
}

}  // namespace scoopwell
