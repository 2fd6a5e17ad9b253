/*
 * Decides from the bomb's own motion and contacts when it arms and when it goes off. Each live
 * step updates the smoothed speeds, then either counts an armed bomb down or arms one that is fast
 * enough, while a contact can set it off directly. These paths all end in ExplodeNow, where the
 * event can still refuse. The motion, the counters and the two flags sit together in state_, which
 * undo saves and puts back as a whole.
 */
#include "play/obstacles/bombs/bomb_script.h"

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/level/play_events.h"
#include "core/math/qb_math.h"
#include "core/solution/solution_control.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/physics/contact.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/node.h"
#include "platform/services/haptics.h"
#include "play/common/blast.h"
#include "play/common/tags.h"
#include "play/obstacles/obstacle_script.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

constexpr float kUsualDiameter = 5;

// In board units a second.
constexpr float kStartBlinkSpeed = 3;
constexpr float kAlmostStillSpeed = 0.7f;
constexpr float kDangerousBlinkSpeed = 3;
constexpr float kExceedDeacceleration = -1;
// The share of the average speed that each new reading makes up.
constexpr float kSpeedSmoothing = 0.08f;

// It settles into its hole for this many steps before a hit counts, and before speed arms it.
constexpr int kStepsBeforeHits = 6;
constexpr int kStepsBeforeArming = 15;
// The still counter: where arming puts it, from where moving on no longer helps, and its end.
constexpr int kFreshlyArmed = -20;
constexpr int kNoWayBack = 6;
constexpr int kFuseEnd = 19;
// Braking is a crash for this many seconds after a contact.
constexpr float kCrashSeconds = 0.4f;

// A resting bomb stands less of a hit than a rolling one, which may also graze things.
constexpr float kRestingSpeed = 0.3f;
constexpr float kHitSpeedAtRest = 3;
constexpr float kHitSpeedRolling = 5;
constexpr float kGrazingCosine = 0.9f;

// A replay has no speeds: there it arms this far from where it began.
constexpr float kReplayArmingDistance = 1;

constexpr Color kLampLit{1, 0, 0, 1};
constexpr Color kLampDark{0.1f, 0, 0, 0.1f};

}  // namespace

float BombScript::scale() const { return node().scale().x / kUsualDiameter; }

void BombScript::OnStart() {
  // ExplodeNow moves the node to the hidden layer, so UndoExplode needs the layer it started on.
  sourceLayer_ = node().layer();
  Log("Bomb start scale {} localScale:{}", scale(), node().scale().x);
}

void BombScript::OnStep() {
  if (exploding() || GameManager::instance->physicsPaused) return;
  MeasureMotion();
  if (isBlinking()) {
    CountDown();
  } else if (state_.speed > kStartBlinkSpeed && state_.frameCounter >= kStepsBeforeArming) {
    StartBlink();
  }
  state_.lastPos = XY(node().position());
}

void BombScript::MeasureMotion() {
  const float speed = rigidBody->speed();
  // Needs the speed of the step before, so state_.speed is overwritten only afterwards. This is a
  // fading sum and not a rate per second: a drop from 6 to 3 in one step takes it from 0 to -1.5.
  state_.acceleration = state_.acceleration * 0.9f + (speed - state_.speed) * 0.5f;
  state_.averageSpeed = std::lerp(state_.averageSpeed, speed, kSpeedSmoothing);
  state_.speed = speed;
  ++state_.frameCounter;
}

void BombScript::CountDown() {
  state_.maxSpeed = std::max(state_.maxSpeed, state_.speed);
  // Arming puts the counter at -20, so 39 slow steps in a row set the bomb off. From 6 on it
  // counts at any speed.
  if (state_.speed < kAlmostStillSpeed || state_.stillCounter >= kNoWayBack) {
    if (++state_.stillCounter < kFuseEnd) return;
    Log("Blinking Bomb stopped move, explode now");
    return ExplodeNow();
  }
  // Moving on takes back what was counted above 0, but does not renew the head start: 4 becomes 0,
  // while -12 stays.
  state_.stillCounter = std::min(state_.stillCounter, 0);
  if (state_.maxSpeed > kDangerousBlinkSpeed && state_.acceleration < kExceedDeacceleration &&
      Time::Get().now() < lastCollisionTime_ + kCrashSeconds) {
    Log("Bomb EXPLODES because it exceeded deacceleration: {}", state_.acceleration);
    ExplodeNow();
  }
}

void BombScript::OnContactBegin(const Contact& contact) {
  if (exploding()) return;
  // Noted before the tests below, since a contact too soft to set the bomb off still lets
  // CountDown treat braking as a crash.
  lastCollisionTime_ = Time::Get().now();
  const Node& other = contact.otherObject();
  const float hitSpeed = contact.relativeSpeed();
  if (hitSpeed <= kHitSpeedAtRest || state_.frameCounter < kStepsBeforeHits) return;
  if (other.tag() == tags::kBumper || other.layer() == LayerNumber::Sand) return;

  // A hit at 4 from something with a body sets off a resting bomb, while a rolling one stands up
  // to 5.
  if (state_.averageSpeed < kRestingSpeed && contact.other.body()) {
    Log("Bomb EXPLODES because {}hits the bomb with relativeVel > threshold {} > {}", other.name(),
        hitSpeed, kHitSpeedAtRest);
    return ExplodeNow();
  }
  // The cosine of the angle between the motion and the surface: near 1 or -1 the bomb slides along
  // it, near 0 it strikes head on. The limit of 0.9 lets it graze at up to about 26 degrees.
  const float along =
      glm::dot(QBMath::Perpendicular(contact.normal), Normalized(rigidBody->velocity()));
  if (hitSpeed > kHitSpeedRolling && std::abs(along) < kGrazingCosine) {
    Log("Bomb EXPLODES because it hits {} with relativeVel > threshold2 {} > {} dot:{}",
        other.name(), hitSpeed, kHitSpeedRolling, along);
    ExplodeNow();
  }
}

void BombScript::Playback(const SolutionPlayback& move) {
  if (!obstacleScript->IsOwn(move)) return;
  if (!startPos_) startPos_ = move.ToVector2();
  // StartBlink does nothing once the bomb blinks, so further moves may call it again.
  if (glm::distance(move.ToVector2(), *startPos_) > kReplayArmingDistance) StartBlink();
}

Routine BombScript::AwaitBlast_CR(float delay) {
  co_await BlastArrival_CR(delay);
  // If the bomb has gone off during the wait, ExplodeNow returns at once.
  ExplodeNow();
}

void BombScript::ExplodeNow() {
  // The first test spares the event a second report of the same explosion. A false answer leaves
  // the bomb unchanged.
  if (exploding() ||
      !GameManager::instance->events().TriggerBombExplosion(*obstacleScript, scale()))
    return;
  StopBlink();
  state_.exploding = true;
  state_.stillCounter = 0;
  node().SetLayer(LayerNumber::Hidden);
  rigidBody->SetSimulated(false);
  audioSource->Stop();
  if (SettingsView::instance->vibrateOn()) Haptics::Get().MediumImpact();
  obstacleScript->ReleaseBalloons();
}

void BombScript::UndoExplode() {
  state_.exploding = false;
  node().SetLayer(sourceLayer_);
  rigidBody->SetSimulated(true);
}

void BombScript::RestoreStateForUndo() {
  const SavedProps* props = savedProps_.StepBack();
  if (!props) return;
  // The saved flags are compared with the current ones, so state_ must be replaced last.
  if (exploding() && !props->exploding) UndoExplode();
  if (isBlinking() && !props->isBlinking) StopBlink();
  state_ = *props;
}

void BombScript::StartBlink() {
  if (isBlinking() || exploding()) return;
  Log("Bomb - StartBlink!");
  state_.isBlinking = true;
  state_.lastPos = XY(node().position());
  state_.stillCounter = kFreshlyArmed;
  state_.maxSpeed = 0;
  sparks->Play();
  StartRoutine(blinking_, Blink_CR());
}

void BombScript::StopBlink() {
  Log("Bomb - Stop blink");
  state_.isBlinking = false;
  // The routine has no end of its own, so it has to be stopped here.
  blinking_.Stop();
  sparks->Stop();
  SetLamp(false);
}

void BombScript::SetLamp(bool lit) { renderer->material(1).emission = lit ? kLampLit : kLampDark; }

Routine BombScript::Blink_CR() {
  constexpr float kFirstWait = 0.6f;
  bool lit = false;
  float wait = kFirstWait;
  for (float elapsed = 0;; elapsed += Time::Get().delta()) {
    if (elapsed > wait) {
      elapsed = 0;
      lit = !lit;
      SetLamp(lit);
      if (lit && SettingsView::instance->soundOn()) audioSource->Play();
    }
    wait = NextBlinkWait(wait);
    co_await NextFrame();
  }
}

// The blinking quickens with speed, and turns frantic once the bomb has nearly stopped.
float BombScript::NextBlinkWait(float wait) {
  constexpr float kLongestWait = 0.5f;
  constexpr float kShortestWait = 0.03f;
  constexpr float kFranticWait = 0.06f;
  constexpr float kWaitLessPerSpeed = 0.08f;
  constexpr float kHasMovedSpeed = 1.12f;
  constexpr float kHasSlowedSpeed = 1.05f;
  constexpr float kSmoothing = 0.1f;

  if (GameManager::instance->solutions().isPlayingSolution) {
    const Vec2 position = XY(node().position());
    // During a replay the average speed comes from the distance moved, and the exchange stores
    // this position for the next frame.
    const float moved = glm::distance(position, std::exchange(state_.lastPos, position));
    state_.averageSpeed =
        std::lerp(state_.averageSpeed, moved / Time::kDefaultStep, kSpeedSmoothing);
  }
  if (state_.maxSpeed > kHasMovedSpeed && state_.speed < kHasSlowedSpeed) {
    // Each frame keeps 0.855 of the wait and adds 0.006: 0.5 becomes 0.4335, and it levels off
    // near 0.041, below kFranticWait.
    return std::lerp(0.95f * wait, kFranticWait, kSmoothing);
  }
  // An average speed of 3 asks for 0.26 seconds, and from about 5.9 on the shortest wait applies.
  const float wanted = kLongestWait - state_.averageSpeed * kWaitLessPerSpeed;
  return std::lerp(wait, std::max(wanted, kShortestWait), kSmoothing);
}

}  // namespace scoopwell
