/*
 * Does the shared work of a balloon when its kind asks for it: Inflate at the start, Drift in the
 * physics steps and Bump on a contact. Inflate sets the radius and the sway clock that Drift
 * relies on, so it has to come first. Drift slows the body itself but only returns the breeze,
 * which the caller must turn into a force.
 */
#include "play/obstacles/balloons/balloon_base.h"

#include <algorithm>

#include "core/game_globals.h"
#include "core/math/qb_math.h"
#include "core/math/qb_random.h"
#include "core/model/obstacle.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/physics/contact.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "play/common/squish.h"
#include "play/common/tags.h"
#include "play/obstacles/obstacle_script.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

constexpr float kOpacity = 0.65f;
constexpr float kGlow = 0.125f;

constexpr float kSwaySeconds = 4;
// The share of its velocity that the air takes in every step.
constexpr Vec2 kAirResistance{0.005f, 0.05f};

// In board units a second.
constexpr float kFastestRise = 4;
constexpr float kAudibleHitSpeed = 1;
constexpr float kSquishingHitSpeed = 2;
constexpr float kHardestHitSpeed = 20;

constexpr float kDeepestSquish = 0.1f;
constexpr float kSquishSeconds = 1;
constexpr float kLeastTimeBetweenSquishes = 0.3f;
constexpr float kVolumePerHitSpeed = 0.1f;

}  // namespace

void BalloonBase::Inflate() {
  // A random start within the period keeps balloons from swaying in step.
  time_ = QBRandom::Value(1) * kSwaySeconds;
  ballRadius_ = std::max(obstacleScript->obstacle->ballRadius(), GameGlobals::minRadius);
  Paint(*renderer);
  Paint(*knot);
}

void BalloonBase::Paint(MeshRenderer& part) const {
  const std::size_t index = obstacleScript->obstacle->colorIndex;
  // The list must not be empty, since the index is taken modulo its size: with 5 colours, index 7
  // gives colour 2.
  const Color color = colors[index % colors.size()].WithAlpha(kOpacity);
  part.material().color = color;
  part.material().emission = color * kGlow;
}

float BalloonBase::Drift() {
  Vec2 velocity = rigidBody->velocity() * (1.f - kAirResistance);
  velocity.y = std::min(velocity.y, kFastestRise);
  rigidBody->SetVelocity(velocity);
  time_ += Time::Get().step();
  // It sways more widely in flight than under a roof.
  const float strength = (glm::length(velocity) + 1) / 4 * ballRadius_;
  // One swing takes 4 seconds, so the push first peaks at 1 second. With radius 1 that peak is
  // 0.25 at rest and 1 at speed 3.
  return strength * QBMath::Sin(360 * time_ / kSwaySeconds);
}

bool BalloonBase::IsAir(const Contact& contact) {
  return contact.otherObject().tag() == tags::kAir;
}

void BalloonBase::Bump(float hitSpeed) {
  if (hitSpeed < kAudibleHitSpeed) return;
  const float now = Time::Get().now();
  // Hits from 1 to 2 can sound but do not wobble. The pause keeps a balloon that jitters against
  // something from restarting its wobble again and again.
  if (hitSpeed > kSquishingHitSpeed && now > lastSquish_ + kLeastTimeBetweenSquishes) {
    const float depth = SquishDepth(hitSpeed, kHardestHitSpeed, kDeepestSquish);
    StartRoutine(squishing_, SpringBack_CR(*scaleObject, -depth, kSquishSeconds));
    lastSquish_ = now;
  }
  if (!SettingsView::instance->soundOn() || audioSource->isPlaying()) return;
  // A hit at 5 plays at half volume, and from 10 on it is full.
  audioSource->SetVolume(Clamp01(hitSpeed * kVolumePerHitSpeed));
  audioSource->SetPitch(QBRandom::Range(0.9f, 1.1f));
  audioSource->Play(bumpClip);
}

void BalloonBase::OnLateFrame() { rotateObject->SetRotation({}); }

}  // namespace scoopwell
