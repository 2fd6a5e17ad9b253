/*
 * Keeps the fire state of one object and decides when it changes. Steps of touching fire add up
 * until it burns; from there it is either put out and heals, or burns down and dissolves.
 * Lighting, quenching and burning down each ask the level's events first, and a refusal leaves the
 * state as it was. The `FireParty` made at the first fire does the timing and calls `FireDone`
 * back.
 */
#include "play/elements/fire/flamable_script.h"

#include <utility>

#include "core/game_manager.h"
#include "core/level/play_events.h"
#include "core/prefab_manager.h"
#include "core/solution/solution_control.h"
#include "platform/scene/node.h"
#include "play/ball/ball_script.h"
#include "play/common/blast.h"
#include "play/elements/fire/fire_party.h"
#include "play/obstacles/balloons/balloon_carrier.h"

namespace scoopwell {
namespace {

constexpr float kQuenchingBlastForce = 16;

GameManager& Game() { return *GameManager::instance; }

// Only a solution holds fire still: it burns on through any other pause.
bool SolutionIsWaiting() {
  const SolutionControl& solutions = Game().solutions();
  return solutions.isShowingSolution || (solutions.isRecordingSolution && Game().physicsPaused);
}

}  // namespace

bool FlamableScript::isShielded() const {
  const auto* ball = node().Get<BallScript>();
  return ball && ball->helmetOn;
}

void FlamableScript::OnCreate() {
  if (!fuel) fuel = node();
}

void FlamableScript::OnStart() {
  // An object set to `burning` from the outset has no party yet, which is why `FireOn` also
  // accepts that state.
  if (isBurning()) FireOn();
}

void FlamableScript::OnStep() {
  ignitedThisStep_ = false;
  // Acts only when the wish and the flag differ, so the party hears of each change once.
  if (!fp_ || paused_ == SolutionIsWaiting()) return;
  paused_ = !paused_;
  paused_ ? fp_->Pause() : fp_->Resume();
}

void FlamableScript::OnDisable() {
  if (!fp_) return;
  fp_->StopFire();
  fp_->node().Destroy();
  // A party made later starts unpaused, and this flag has to agree with it.
  paused_ = false;
}

void FlamableScript::Ignite() {
  if (std::exchange(ignitedThisStep_, true)) return;
  // With an `ignitionTime` of 50, the 50th step lights it. The steps need not follow one another,
  // as only `FireOff` resets the count.
  if (++ignition_ == ignitionTime) FireOn();
}

void FlamableScript::FireOn() {
  if (!canCatchFire() && !isBurning()) return;
  if (!node().activeInScene() || !Game().events().TriggerFireOn(node())) return;
  fireState = FireState::burning;
  if (!fp_) {
    fp_ = PrefabManager::instance->GetInstance("FireParty")->Get<FireParty>();
    fp_->Init(*this);
  }
  fp_->FireOn();
}

void FlamableScript::FireOff() {
  if (!isBurning() || !Game().events().TriggerFireOff(node())) return;
  ignition_ = 0;
  if (fp_) fp_->FireOff();
  fireState = FireState::healing;
}

void FlamableScript::FireDone() {
  if (!isBurning() || !fp_ || !Game().events().TriggerFireDone(node())) return;
  if (auto* carrier = node().Get<BalloonCarrier>()) carrier->ReleaseBalloons();
  fp_->Dissolve();
  fireState = FireState::dissolving;
  if (essential) Game().BallIsLost(true);
}

void FlamableScript::FeelBlast(const Blast& blast) {
  if (glm::length(blast.force) > kQuenchingBlastForce) FireOff();
}

}  // namespace scoopwell
