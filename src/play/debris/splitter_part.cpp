/*
 * Moves, bounces and shrinks one piece of debris. `Init` or `InitBall` starts `Shrink`, which owns
 * the piece's lifetime and destroys the node at the end. Meanwhile `OnFrame` looks ahead for
 * surfaces, and the two meet in `size_`, which sets how far it looks, and `duration_`, which each
 * bounce cuts.
 */
#include "play/debris/splitter_part.h"

#include "core/game_manager.h"
#include "core/math/qb_lerp.h"
#include "core/sand/sand_terrain.h"
#include "platform/base/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "play/common/surface_sounds.h"

namespace scoopwell {
namespace {

constexpr float kEndSizeShare = 0.1f;
constexpr float kDelayedForceToImpulse = 100;
constexpr float kBurstImpulse = 2;
constexpr float kBurstForce = 0.2f;
// What a bounce leaves of the speed, and of the life.
constexpr float kBounceSpeedShare = 0.3f;
constexpr float kBounceLifeShare = 0.9f;
constexpr float kAudibleSpeed = 8;
constexpr float kVolumePerSpeed = 0.02f;

}  // namespace

void SplitterPart::Init(float startSize, float life, float delay) {
  model_.SetMaterial(splitterMaterial ? splitterMaterial
                                      : GameManager::instance->sand().look.crumb());
  // Both values must be in place before `Shrink` starts, since it reads them for its first size
  // and its duration.
  srcSize = startSize;
  lifeTime = life;
  StartRoutine(Shrink(delay));
}

void SplitterPart::InitBall(const std::vector<MaterialPtr>& materials, const Contact* contact,
                            Vec2 velocity) {
  // Without a contact the burst spreads from the parent's position, and the zero normal leaves
  // only the push away from there.
  const Vec2 impact = contact ? contact->point : XY(node().parent()->position());
  const Vec2 normal = contact ? contact->normal : Vec2();
  const Vec2 away = Normalized(XY(node().position()) - impact);
  body_.SetVelocity(velocity);
  body_.AddImpulseAt(kBurstImpulse * (normal + away), impact);
  body_.AddForceAt(kBurstForce * away, impact);
  model_.SetMaterials(materials);
  StartRoutine(Shrink(0));
}

void SplitterPart::OnFrame() {
  const Vec2 velocity = body_.velocity();
  // A piece at rest has no direction to cast in, and an empty mask means that it never bounces.
  if (!simulatedHitLayers || velocity == Vec2()) return;
  const auto hit =
      Physics::Get().RayCast(body_.position(), velocity, 2 * size_, simulatedHitLayers);
  if (!hit) return;
  Knock(*hit->collider, velocity);
  body_.SetVelocity(glm::reflect(velocity, hit->normal) * kBounceSpeedShare);
  // A life of 2 seconds becomes 1.8, then 1.62. Time already spent still counts, so a late bounce
  // can end the piece at once.
  duration_ *= kBounceLifeShare;
}

// Balls knock for themselves.
void SplitterPart::Knock(const Collider& surface, Vec2 velocity) {
  if (!sounds) return;
  const RigidBody* other = surface.body();
  // Speed is relative to the surface's own body, so a piece drifting along with a moving object
  // stays silent.
  const float speed = glm::length(velocity - (other ? other->velocity() : Vec2()));
  const Surface kind = SurfaceOf(surface.node().tag());
  if (speed < kAudibleSpeed || kind == Surface::Ball) return;
  // Uses the starting size, so shrinking does not soften the knock. At speed 10 and size 1 the
  // volume is 0.2.
  sounds->Hit(kind, speed * kVolumePerSpeed * srcSize);
}

Routine SplitterPart::Shrink(float delay) {
  Resize(srcSize);
  duration_ = lifeTime;
  co_await Seconds(delay);
  // The body is switched on before the kick, as `InitMesh` hands over pieces whose simulation is
  // off.
  body_.SetSimulated(true);
  body_.AddImpulse(delayedForce * kDelayedForceToImpulse);
  // Not an `Animate`, because every bounce brings the end closer.
  for (float elapsed = 0; elapsed < duration_; elapsed += Time::Get().delta()) {
    Resize(QBLerp::EaseInCubic(srcSize, srcSize * kEndSizeShare, elapsed, duration_));
    co_await EndOfFrame();
  }
  node().Destroy();
}

void SplitterPart::Resize(float size) {
  size_ = size;
  model_.node().SetScale(size);
}

}  // namespace scoopwell
