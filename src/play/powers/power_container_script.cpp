/*
 * Turns a touched pickup into an effect at work on a ball. `AddPower` bounces the ball, then makes
 * the effect from its template or begins again the one of that kind which is running; Multi works
 * on a new ball instead. An effect that finishes takes itself off the list through `RemovePower`,
 * and the two cup calls end effects early.
 */
#include "play/powers/power_container_script.h"

#include <algorithm>

#include "core/game_globals.h"
#include "core/prefab_manager.h"
#include "platform/physics/rigid_body.h"
#include "play/ball/ball_script.h"
#include "play/powers/effects/power_up_recolor_script.h"
#include "play/powers/extra_ball.h"
#include "play/powers/power_up_script.h"

namespace scoopwell {
namespace {

// The ball squishes as after a hit at this speed.
constexpr float kPickupBounce = 10;

struct Effect {
  std::string_view templateName;
  int steps;
};

// By `PowerType`.
constexpr Effect kEffects[] = {
    {"PowerUpBomb", 220},   {"PowerUpLarge", 300},   {"PowerUpSmall", 300}, {"PowerUpReverse", 220},
    {"PowerUpHelmet", 300}, {"PowerUpRecolor", 300}, {"PowerUpSlime", 180}, {"PowerUpMulti", 60}};

// The rows must stay in the enum's order, with one for each kind: Slime is number 6 and so finds
// the seventh row, with 180 steps.
const Effect& EffectOf(PowerType type) { return kEffects[static_cast<int>(type)]; }

PowerScript& MakeEffect(PowerType type, BallScript& ball) {
  Node* parent = type == PowerType::Slime ? ball.innerRotateObject : ball.model;
  return *PrefabManager::instance->GetInstance(EffectOf(type).templateName, parent)
              ->Get<PowerScript>();
}

void StartEffect(PowerScript& power, BallScript& ball, const PowerUpScript& pickup) {
  const int steps = EffectOf(pickup.powerType).steps;
  // Recolouring needs a colour as well, and the common `StartPower` has no parameter for it.
  if (auto* recolor = dynamic_cast<PowerUpRecolorScript*>(&power)) {
    recolor->StartPower(ball, pickup.colorIndex, steps);
  } else {
    power.StartPower(ball, steps);
  }
}

}  // namespace

void PowerContainerScript::AddPower(PowerUpScript& pickup) {
  ball_.Bounce(kPickupBounce);
  ball_.rigidBody->AddForce(pickup.rigidBody->velocity() * GameGlobals::powerUpBouncePower);

  const PowerType type = pickup.powerType;
  PowerScript* running = Find(type);
  if (type == PowerType::Multi) {
    // This effect is never listed here, for it runs on the new ball. The pickup remembers that
    // ball, so that an undo can remove it.
    pickup.extraBall = AddExtraBall(ball_.ballItem->ballColor, pickup.node());
    if (BallScript* extra = pickup.extraBall) StartEffect(MakeEffect(type, *extra), *extra, pickup);
  } else if (!running) {
    // Listed first, so that a catch which its start brings about also ends it.
    PowerScript& power = MakeEffect(type, ball_);
    activePowers_.push_back(power);
    StartEffect(power, ball_, pickup);
  } else if (auto* recolor = dynamic_cast<PowerUpRecolorScript*>(running)) {
    // A different colour goes through `Restart` before it starts; the same colour just starts anew
    // with a full count.
    if (recolor->colorIndex() != pickup.colorIndex) recolor->Restart();
    StartEffect(*recolor, ball_, pickup);
  } else {
    running->Restart();
  }
}

void PowerContainerScript::RemovePower(PowerScript& power) {
  // Entries whose effect has been destroyed read as null and are swept out on the way.
  std::erase_if(activePowers_, [&](PowerScript* listed) { return !listed || listed == &power; });
}

bool PowerContainerScript::HasPower() const {
  return std::ranges::any_of(activePowers_, &Ref<PowerScript>::get);
}

PowerScript* PowerContainerScript::Find(PowerType type) const {
  for (PowerScript* power : activePowers_) {
    if (power && power->powerType == type) return power;
  }
  return nullptr;
}

void PowerContainerScript::BallWillEnterCorrectCup() {
  if (PowerScript* reverse = Find(PowerType::Reverse)) reverse->StopPower();
}

void PowerContainerScript::BallEnteredCorrectCup() {
  // `StopPower` calls back into `RemovePower`, which erases from this same list. Taking the newest
  // off first and testing for empty each time keeps the loop valid while the list shrinks.
  while (!activePowers_.empty()) {
    PowerScript* newest = activePowers_.back();
    activePowers_.pop_back();
    if (newest) newest->StopPower();
  }
}

}  // namespace scoopwell
