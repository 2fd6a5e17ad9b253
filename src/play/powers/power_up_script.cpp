/*
 * Lets a ball take the power of a pickup, and lets an undo give it back. A trigger leads to
 * `PowerUpNow`, which asks the game's events for leave, hands the pickup to the ball's container
 * and then hides it. The pickup is hidden and not destroyed, so `RestoreStateForUndo` can end the
 * effect and show it again.
 */
#include "play/powers/power_up_script.h"

#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/level/play_events.h"
#include "core/math/qb_lerp.h"
#include "core/math/qb_math.h"
#include "core/model/ball_item.h"
#include "core/sand/sand_terrain.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/contact.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "play/ball/ball_script.h"
#include "play/common/sand_damping.h"
#include "play/common/self_righting.h"
#include "play/common/surface_sounds.h"
#include "play/obstacles/obstacle_script.h"
#include "play/powers/extra_ball.h"
#include "play/powers/power_container_script.h"
#include "play/powers/power_script.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

// How eagerly the icon of a still pickup turns upright, and the speed at which it gives up.
constexpr float kRightingEagerness = 2;
constexpr float kTumblingSpeed = 10;

template <typename Enum>
bool IsNumberOf(int number) {
  return number >= 0 && number < CountOf<Enum>();
}

// In the colours of the level's balls, if it has any.
Color PaintOf(int colorIndex) {
  // The palette's own colours stay in place when the level brings none.
  BallPalette palette;
  const std::vector<Color>& table = GameManager::instance->ballColors;
  if (!table.empty()) palette.ballColors = table;
  return palette.MainToneOf(colorIndex);
}

}  // namespace

void PowerUpScript::Setup(int power, int color) {
  powerType = static_cast<PowerType>(power);
  colorIndex = color;
  savedProps_ = {};

  const bool paints = powerType == PowerType::ReColor;
  // This comes before `icons` is indexed. The colour is checked for ReColor alone, so the other
  // kinds may carry whatever number they like there.
  if (!IsNumberOf<PowerType>(power) || (paints && !IsNumberOf<BallColor>(color))) {
    Log("No power {} of colour {}", power, color);
    return node().SetActive(false);
  }
  icons[power]->SetActive(true);
  if (paints) SetGlowingColor(reColorRenderer->material(1), PaintOf(color));
}

void PowerUpScript::OnStep() {
  // Kept from before the contacts, because by the time `OnContactBegin` runs, the body's own
  // velocity may already show the impact.
  vel_ = rigidBody->velocity();
  speed_ = glm::length(vel_);
}

void PowerUpScript::OnLateFrame() {
  // At rest the eagerness is the full 2; at speed 10 it has eased down to 0, and the icon tumbles
  // with its bubble.
  const float pace = QBMath::ProgressInIntervall(rigidBody->speed(), 0, kTumblingSpeed);
  TurnTowardsUpright(*rotateObject, turn_, QBLerp::EaseInOutCubic(kRightingEagerness, 0, pace, 1));
}

void PowerUpScript::OnContactBegin(const Contact& contact) {
  if (SandTerrain::IsSandOrArcWall(contact.otherObject())) {
    speed_ = DampOnSand(*rigidBody, vel_, speed_);
  }
}

void PowerUpScript::OnTriggerBegin(Collider& other) {
  if (other.node().layer() != LayerNumber::Ball) return;
  BallScript* ball = other.node().Get<BallScript>();
  if (ball && !ball->correctBasketColor) PowerUpNow(*ball);
}

void PowerUpScript::PowerUpNow(BallScript& ball) {
  // A ball can touch again before the pickup is hidden, and a node switched off by `Setup` must
  // not give a power.
  if (taken_ || !node().active() || !ball.powerContainer) return;
  if (!GameManager::instance->events().TriggerPowerUp(*obstacleScript, ball.index)) return;

  party->Play();
  if (SettingsView::instance->soundOn()) audioSource->Play();
  // Noted before the power starts, so that an undo knows whose effect to end.
  poweredUpBall = ball;
  ball.powerContainer->AddPower(*this);
  // A new colour can win the level on the spot.
  if (!alive()) return;
  SetTaken(true);
  obstacleScript->sounds->audioSource->Stop();
}

// Looks, layer and physics change together, and passing false reverses all three.
void PowerUpScript::SetTaken(bool taken) {
  taken_ = taken;
  container->SetActive(!taken);
  node().SetLayer(taken ? LayerNumber::Hidden : LayerNumber::powerup);
  rigidBody->SetSimulated(!taken);
}

void PowerUpScript::SaveStateForUndo() { savedProps_.Push({taken_}); }

void PowerUpScript::RestoreStateForUndo() {
  const SavedProps* props = savedProps_.StepBack();
  // Acts only on the step back across the taking: saved as free, taken now. If both say taken, the
  // effect is left alone.
  if (props && !props->taken && taken_) UndoPowerupStarted(powerType);
}

void PowerUpScript::UndoPowerupStarted(PowerType type) {
  if (extraBall) RemoveExtraBall(*extraBall);
  // A Multi effect sits on the extra ball, which has just gone.
  if (poweredUpBall && type != PowerType::Multi) {
    // The nodes are searched and not the container's list, for a power that has run out is off the
    // list but may still have its node.
    for (PowerScript* power : poweredUpBall->node().GetAllInChildren<PowerScript>()) {
      if (power->powerType != type) continue;
      power->RemovePowerAtUndo();
      // The plain `UndoPower` leaves the node standing, while an override may have destroyed it
      // already.
      if (power->alive()) power->node().Destroy();
    }
  }
  poweredUpBall = nullptr;
  SetTaken(false);
}

}  // namespace scoopwell
