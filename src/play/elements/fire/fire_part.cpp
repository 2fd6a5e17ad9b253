#include "play/elements/fire/fire_part.h"

#include <algorithm>

#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

// Flames rise from a slice of the mesh this thick: further back the sand would hide them.
constexpr float kSliceThickness = 1.6f;
// From the mesh's front. Wood fills its hole, so its flames lick its face; a ball's or a cup's stay
// behind.
const Vec3 kWoodSlice{0, 0.5f, -0.25f};
const Vec3 kBallSlice{0, 0, 0.5f};
constexpr float kDeepestBall = 6.5f;
constexpr float kExtentPerArea = 0.2f;
// Keeps the flames of a huge object affordable.
constexpr float kGreatestExtent = 45;

Vec3 SizeOf(const MeshRenderer& part) {
  return part.mesh->bounds().size() * glm::abs(part.node().worldScale());
}

}  // namespace

void FirePart::Init(MeshRenderer& part) {
  renderer = part;
  Follow();
  const Vec3 size = SizeOf(part);
  const float extent =
      std::min(size.x + size.y + size.x * size.y * kExtentPerArea, kGreatestExtent);
  for (ParticleEmitter* emitter : ps) {
    emitter->style.surface = part.mesh;
    emitter->style.rate *= extent;
  }
  ashes->style.surface = part.mesh;
  ashes->style.burst = RoundToInt(ashes->style.burst * extent);
}

void FirePart::Play() {
  onFire_ = true;
  for (ParticleEmitter* emitter : ps) emitter->Play();
}

void FirePart::Stop() {
  onFire_ = false;
  for (ParticleEmitter* emitter : ps) emitter->Stop();
}

void FirePart::Pause() {
  if (!onFire_) return;
  for (ParticleEmitter* emitter : ps) emitter->Pause();
}

void FirePart::Resume() {
  if (onFire_) Play();
}

void FirePart::ShedAshes() { ashes->Play(); }

void FirePart::OnFrame() { renderer ? Follow() : node().Destroy(); }

void FirePart::Follow() {
  const Node& part = renderer->node();
  const float depth = std::max(SizeOf(*renderer).z, kSliceThickness);
  const Vec3 toSlice =
      (depth > kDeepestBall ? kWoodSlice : kBallSlice) - Vec3(0, 0, (depth - kSliceThickness) / 2);
  node().SetPose(part.position() + toSlice, FromEuler({0, 0, part.angle()}));
  node().SetScale(part.worldScale() * Vec3(1, 1, kSliceThickness / depth));
}

}  // namespace scoopwell
