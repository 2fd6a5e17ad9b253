/*
 * Sucks bodies towards a tube and shoots them out along its axis. In each step two side rays pull
 * in what lies before the entrance, and a middle ray through the tube launches what is already
 * heading out. The rays leave two shared results: `minDist_`, the nearest hit of the step, from
 * which the suction sound takes its volume, and `lastRayHitTime_`, which switches the glow.
 * Obstacle version 1 has its own geometry and launch rules, so changes to the shared path affect
 * both kinds.
 */
#include "play/elements/air/accelerator_script.h"

#include <algorithm>

#include "core/math/qb_lerp.h"
#include "core/math/qb_random.h"
#include "core/model/obstacle.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "play/common/clip_choice.h"
#include "play/common/tags.h"
#include "play/obstacles/obstacle_script.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

// The side rays sweep outwards from the axis, and start over.
constexpr float kRayLength = 8;
constexpr float kNarrowestAngle = 7.5f;
constexpr float kAngleStep = 15;
constexpr float kWidestAngle = 60;

constexpr float kSuction = 135;
constexpr float kSuctionOnBoard = 40.5f;
// From version 2 on, this share acts on the centre and as much again where the ray hits.
constexpr float kSplitSuction = 0.4f;

// The cosine of the widest angle at which a body counts as on its way out.
constexpr float kOutwardHeading = 0.6f;
constexpr float kLaunchMomentum = 43;
constexpr float kPowerAtEntry = 0.3f;
constexpr float kGentlerPower = 0.9f;
constexpr float kFallingBonus = 1.25f;
constexpr float kLightMass = 0.98f;
constexpr float kSpinKept = 0.1f;
// Version 1 leaves wood alone for this share of the tube.
constexpr float kWoodRunUp = 0.7f;
constexpr float kAudibleLaunchSpeed = 2;

constexpr int kGlowMaterial = 1;

// The collider must have a body; `CastSideRay` checks that before it calls.
float SuctionOn(const Collider& collider) {
  const std::string& tag = collider.node().tag();
  const auto* script = collider.body()->node().GetInParents<ObstacleScript>();
  if (tag == tags::kWood && script && script->obstacle->type == ObstacleType::Board) {
    return kSuctionOnBoard;
  }
  return tag == tags::kBalloon ? kSuction / 2 : kSuction;
}

}  // namespace

void AcceleratorScript::Setup(const Obstacle& obstacle) {
  version_ = obstacle.version;
  rotation_ = obstacle.rotation;
  direction_ = Direction(rotation_);
  raySource_ = XY(node().position()) - direction_ * (version_ == 1 ? 5 : 4.5f);
  // The middle ray starts here and runs back towards the entrance. In version 1 it covers the axis
  // from 0.5 ahead of the centre to 7 behind it, and in version 2 from 3 ahead to 3.5 behind.
  tubeSource_ = XY(node().position()) + direction_ * (version_ == 1 ? 0.5f : 3);
  midRayLength_ = version_ >= 2 ? 6.5f : 7.5f;
  angle_ = kNarrowestAngle;
  srcColor_ = rendr->sharedMaterial(kGlowMaterial)->emission;
}

void AcceleratorScript::OnStep() {
  // Reset before the casts, because each of them can only lower it.
  minDist_ = kMaxDist;
  // The angle runs through 7.5, 22.5, 37.5 and 52.5; the next would be 67.5, so it starts over. A
  // body off the axis may therefore be hit in only one step out of four.
  angle_ = angle_ + kAngleStep > kWidestAngle ? kNarrowestAngle : angle_ + kAngleStep;
  CastSideRay(angle_);
  CastSideRay(-angle_);
  CastMidRay();
  UpdateGlow();
}

void AcceleratorScript::CastSideRay(float angle) {
  const Vec2 ray = -Direction(rotation_ - angle);
  const auto hit = Physics::Get().RayCast(raySource_, ray, kRayLength, suckLayers);
  RigidBody* body = hit ? hit->collider->body() : nullptr;
  if (!body) return;
  minDist_ = std::min(minDist_, hit->distance);
  // The ray points out of the entrance, so the minus sign pulls the body back along it.
  const Vec2 force = -SuctionOn(*hit->collider) * ray;
  if (version_ >= 2) {
    // A full pull of 135 becomes 54 on the centre and 54 at the hit point: weaker in total than
    // version 1, and with less turning.
    body->AddForce(kSplitSuction * force);
    body->AddForceAt(kSplitSuction * force, hit->point);
  } else {
    body->AddForceAt(force, hit->point);
  }
  lastRayHitTime_ = Time::Get().now();
}

void AcceleratorScript::CastMidRay() {
  const auto hit = Physics::Get().RayCast(tubeSource_, -direction_, midRayLength_, suckLayers);
  RigidBody* body = hit ? hit->collider->body() : nullptr;
  if (!body) {
    // An empty tube forgets the last speed, so the next body to be launched is heard again.
    lastSpeed_ = 0;
    return;
  }
  minDist_ = std::min(minDist_, hit->distance);
  if (glm::dot(Normalized(body->velocity()), direction_) <= kOutwardHeading) return;

  const Vec2 entry = tubeSource_ - midRayLength_ * direction_;
  const float along = glm::dot(direction_, body->position() - entry);
  // 0 at the entrance and 1 where the ray starts. It is the body's centre that counts, so a body
  // whose edge is hit can still lie outside this range.
  const float progress = along / midRayLength_;
  const Node& part = hit->collider->node();
  if (progress < 0 || progress > 1) return;
  if (version_ == 1 && progress < kWoodRunUp && part.tag() == tags::kWood) return;

  // In version 2, a body 1.3 into the 6.5 long tube has progress 0.2, which gives (0.2 + 0.3) *
  // 0.9 = 0.45. Power stops growing at progress 0.7.
  const float power = std::min(progress + kPowerAtEntry, 1.f) * (version_ == 1 ? 1 : kGentlerPower);
  Launch(*body, part, power);
  // Sounds only when the speed crosses the threshold, not in every step of the passage.
  if (body->speed() > kAudibleLaunchSpeed && lastSpeed_ < kAudibleLaunchSpeed) PlayLaunchSound();
  lastSpeed_ = body->speed();

  const Vec2 onAxis = entry + along * direction_;
  // Draws the body sideways onto the axis without moving it along. At power 0.45 about a fifth of
  // its offset remains, at 0.9 about four fifths, so the centring is firmest near the entrance.
  body->SetPosition(glm::mix(onAxis, body->position(), power * power));
  lastRayHitTime_ = Time::Get().now();
}

void AcceleratorScript::Launch(RigidBody& body, const Node& part, float power) {
  // Light bodies count double, which halves their launch speed: a mass of 0.5 is launched like a
  // mass of 1.
  const float mass = body.mass() < kLightMass ? 2 * body.mass() : body.mass();
  const float speed = power * (body.velocity().y < 0 ? kFallingBonus : 1) * kLaunchMomentum / mass;
  if (version_ == 1) return body.SetVelocity(speed * direction_);

  // A body that is already faster keeps its speed and only changes direction, whereas version 1
  // sets the computed speed even if that slows it.
  body.SetVelocity(std::max(body.speed(), speed) * direction_);
  // Balloons and rocks keep their spin and angle; anything else is lined up with the tube.
  if (part.tag() == tags::kBalloon || part.tag() == tags::kRock) return;
  body.SetAngularVelocity(body.angularVelocity() * kSpinKept);
  body.SetRotation(node().angle());
}

void AcceleratorScript::PlayLaunchSound() {
  if (!SettingsView::instance->soundOn()) return;
  PlayAnotherClip(*popSource, audioClips);
  popSource->SetPitch(QBRandom::Range(0.92f, 0.96f));
}

void AcceleratorScript::UpdateSuckSound() {
  if (!SettingsView::instance->soundOn()) return;
  // With nothing in reach the volume fades by a tenth per call instead of cutting off.
  if (minDist_ >= kMaxDist) return suckSource->SetVolume(suckSource->volume() * 0.9f);
  suckSource->SetVolume(QBLerp::EaseInOutCubic(1, 0, Clamp01(minDist_ / kMaxDist), 1));
  if (!suckSource->isPlaying()) suckSource->Play();
}

void AcceleratorScript::UpdateGlow() {
  const float idleFor = Time::Get().now() - lastRayHitTime_;
  // Between 0.1 and 0.2 seconds without a hit neither condition holds, so short gaps between ray
  // hits do not make the glow flicker.
  if (!glowing && idleFor < 0.1f) StartRoutine(glow_, Glow(true, kWhite, 0.6f));
  if (glowing && idleFor > 0.2f) StartRoutine(glow_, Glow(false, srcColor_, 0.8f));
}

Routine AcceleratorScript::Glow(bool on, Color target, float duration) {
  glowing = on;
  Color& emission = rendr->material(kGlowMaterial).emission;
  // Starts from the present colour, so a change of direction halfway through a fade does not jump.
  const Color from = emission;
  co_await Animate(duration,
                   [&](float t) { emission = QBLerp::EaseInOut(from, target, t, duration); });
}

}  // namespace scoopwell
