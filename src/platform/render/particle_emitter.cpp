/*
 * Spawns, moves and draws short-lived particles. `Play` releases a burst and starts the steady
 * flow; `OnLateFrame` ages and moves what is alive and then emits what is due. Particles live in
 * world space, so they stay behind when the node moves on. `Submit` merges them into one mesh with
 * one material.
 */
#include "platform/render/particle_emitter.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "platform/base/time.h"
#include "platform/render/draw_list.h"
#include "platform/render/shapes.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

constexpr int kMostParticles = 2000;

// Painted once and shared by the emitters that have no picture. It is fully clear from half the
// width outwards, so the square's edges don't show.
const TexturePtr& SoftDot() {
  static const TexturePtr dot = Texture::Generated(
      [] {
        return Bitmap::Paint(64, 64, [](Vec2 uv) {
          return kWhite.WithAlpha(1 - glm::smoothstep(0.1f, 0.5f, glm::distance(uv, Vec2(0.5f))));
        });
      },
      Texture::Use::Screen);
  return dot;
}

template <typename T>
T Along(const std::vector<T>& stops, float share, T withoutStops) {
  if (stops.empty()) return withoutStops;
  // With three stops, a share of 0.25 gives place 0.5, halfway between the first two. At 1 the
  // next stop would lie past the end, so it is held to the last.
  const float place = Clamp01(share) * (stops.size() - 1);
  const std::size_t from = place;
  return stops[from] + (stops[std::min(from + 1, stops.size() - 1)] - stops[from]) * (place - from);
}

}  // namespace

ParticleEmitter::ParticleEmitter(ParticleStyle style) : style(std::move(style)), random_(0) {}

void ParticleEmitter::Play() {
  // After a pause this just resumes, without a second burst or a fresh duration.
  if (std::exchange(paused_, false)) return;
  emitting_ = style.rate > 0;
  elapsed_ = 0;
  Emit(style.burst);
}

// Ends the flow but leaves living particles to run out. Clearing the pause lets them go on moving.
void ParticleEmitter::Stop() { emitting_ = paused_ = false; }

void ParticleEmitter::Emit(int count) {
  if (count <= 0) return;
  // Stirring in the place and the frame keeps emitters unlike each other, yet a run repeatable.
  const Vec3 here = node().position();
  // The draw from the old state makes two calls in one frame at the same place differ.
  random_.Seed(random_.Range(0, 1 << 30) + Time::Get().frame() * 7919 +
               RoundToInt(here.x * 131 + here.y * 977));

  // What exceeds the limit is dropped, not kept for later.
  for (; count > 0 && particleCount() < kMostParticles; --count) {
    const int colorCount = static_cast<int>(style.colors.size());
    Particle particle{.position = DrawBirthplace(),
                      .velocity = DrawDirection(node().rotation() * style.direction, style.spread),
                      .axis = DrawDirection({0, 0, 1}, 180),
                      .color = colorCount ? style.colors[random_.Range(0, colorCount)] : kWhite,
                      .age = 0,
                      .life = Draw(style.life),
                      .size = Draw(style.size),
                      .angle = Draw(style.angle),
                      .spin = Draw(style.spin)};
    particle.velocity *= Draw(style.speed);
    // `AddToMesh` divides by the life, so it must be above zero.
    if (particle.life > 0) particles_.push_back(particle);
  }
}

// Draws a direction within `spread` degrees of the axis; 180 covers the whole sphere. Drawing the
// cosine rather than the angle spreads directions evenly over the cap instead of crowding them at
// its middle.
Vec3 ParticleEmitter::DrawDirection(Vec3 around, float spread) {
  const Vec3 axis = Normalized(around) == Vec3() ? Vec3(0, 1, 0) : Normalized(around);
  // Crossing with x would give next to nothing for an axis along x, so y stands in there.
  const Vec3 side =
      Normalized(glm::cross(axis, std::abs(axis.x) < 0.9f ? Vec3(1, 0, 0) : Vec3(0, 1, 0)));
  const float along = random_.Range(std::cos(ToRadians(spread)), 1.f);
  const Vec2 across =
      Direction(random_.Range(0.f, 360.f)) * std::sqrt(std::max(0.f, 1 - along * along));
  return axis * along + side * across.x + glm::cross(axis, side) * across.y;
}

Vec3 ParticleEmitter::DrawBirthplace() {
  Vec3 shares{random_.Value(), random_.Value(), random_.Value()};
  Vec3 point = (shares - 0.5f) * style.box;
  if (style.surface && style.surface->indices.size() >= 3) {
    // Each triangle in turn may replace the choice so far, by its share of the area so far. Going
    // through them evenly would crowd the particles on to finely cut edges.
    const Mesh& mesh = *style.surface;
    // Folds the far half of the parallelogram back into the triangle: (0.8, 0.6) becomes (0.2,
    // 0.4).
    if (shares.x + shares.y > 1) shares = 1.f - shares;
    const Vec3 scale = node().worldScale();
    float total = 0;
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
      const Vec3 corner = mesh.positions[mesh.indices[i]];
      const Vec3 u = mesh.positions[mesh.indices[i + 1]] - corner;
      const Vec3 v = mesh.positions[mesh.indices[i + 2]] - corner;
      // Measured with the node's scale, since stretching changes the triangles' shares of the
      // surface.
      const float area = glm::length(glm::cross(u * scale, v * scale));
      total += area;
      // After an area of 1, a triangle of area 3 takes over in 3 of 4 cases.
      if (random_.Value() * total <= area) point = corner + u * shares.x + v * shares.y;
    }
  }
  // The cube root fills the ball evenly: half the radius holds an eighth of the volume, and the
  // root of 1/8 is 1/2.
  const float reach = style.radius * std::cbrt(random_.Value());
  return node().ToWorld(point + DrawDirection({0, 1, 0}, 180) * reach);
}

void ParticleEmitter::OnEnable() {
  if (style.playOnEnable) Play();
}

void ParticleEmitter::OnDisable() {
  Stop();
  Clear();
}

void ParticleEmitter::OnLateFrame() {
  if (paused_) return;
  const float seconds = Time::Get().delta();
  // Exponential decay slows particles equally whether a second is split into many frames or few.
  const float speedKept = std::exp(-style.drag * seconds);
  for (Particle& particle : particles_) {
    particle.age += seconds;
    particle.velocity = particle.velocity * speedKept + style.gravity * seconds;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
  }
  // Runs before emission, so newcomers are first drawn at age 0 and what is drawn is younger than
  // its life.
  std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting_) EmitAtRate(seconds);
}

void ParticleEmitter::EmitAtRate(float seconds) {
  // Carries the fraction over: a rate of 30 at 60 frames a second owes half a particle per frame
  // and emits one every other frame.
  owed_ += style.rate * seconds;
  const int due = static_cast<int>(owed_);
  owed_ -= due;
  Emit(due);
  elapsed_ += seconds;
  // A duration of zero or less flows until `Stop`.
  if (style.duration > 0 && elapsed_ >= style.duration) emitting_ = false;
}

void ParticleEmitter::Submit(DrawList& list) {
  if (particles_.empty()) return;
  mesh_.Clear();
  for (const Particle& particle : particles_) AddToMesh(particle, list);
  list.Add(mesh_, MaterialFor(list));
}

void ParticleEmitter::AddToMesh(const Particle& particle, const DrawList& list) {
  static const Mesh kSquare = shapes::Quad(Vec2(1));
  const float share = particle.age / particle.life;
  const float radians = ToRadians(particle.angle);
  // Mesh particles tumble about their own axis. Squares take the camera's axes and spin within the
  // picture plane.
  const Quat turn = style.mesh ? glm::angleAxis(radians, particle.axis)
                               : glm::quat_cast(glm::mat3(list.right, list.up, list.forward)) *
                                     glm::angleAxis(radians, Vec3(0, 0, 1));
  mesh_.Append(style.mesh ? *style.mesh : kSquare,
               {.position = particle.position,
                .euler = ToEuler(turn),
                .scale = Vec3(particle.size * Along(style.sizeOverLife, share, 1.f)),
                .color = particle.color * Along(style.colorOverLife, share, kWhite)});
}

const Material& ParticleEmitter::MaterialFor(const DrawList& list) {
  if (style.material) return *style.material;
  if (style.mesh) return material_ = {.doubleSided = true};
  // Sized for the largest particle at the node's distance.
  const Vec2 pixels(style.size.max * list.PixelsPerUnit(node().position()));
  return material_ = {.texture = style.picture ? style.picture.TextureFor(pixels) : SoftDot(),
                      .unlit = true,
                      .blend = style.blend,
                      .order = style.order};
}

}  // namespace scoopwell
