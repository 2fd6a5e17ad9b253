// Sparks, flames, dust and confetti: short-lived pictures or small meshes thrown from a node. They
// touch nothing and have a random sequence of their own, so they never change play.
#pragma once

#include <vector>

#include "platform/base/chance.h"
#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/render/picture.h"

namespace scoopwell {

// Each particle draws its own value from the span.
struct Span {
  Span(float value = 0) : min(value), max(value) {}
  Span(float min, float max) : min(min), max(max) {}

  float min;
  float max;
};

// Lengths are world units and times game seconds. The node's scale stretches only the birthplace.
struct ParticleStyle {
  bool playOnEnable = false;
  // Particles at `Play`, and then a second, for `duration` seconds or, at 0, until `Stop`.
  int burst = 0;
  float rate = 0;
  float duration = 0;

  // Born within `radius` of a point that lies in `box` or, given one, on the mesh `surface`.
  float radius = 0;
  Vec3 box;
  MeshPtr surface;
  // Thrown up to `spread` degrees from `direction`, which turns with the node.
  Vec3 direction{0, 1, 0};
  float spread = 180;
  Span speed = 0;

  Span life = 1;
  Span size = 1;
  Span angle = 0;
  Span spin = 0;  // Degrees a second.
  // An acceleration, in the world.
  Vec3 gravity;
  // The share of its speed that a particle loses in a second, roughly.
  float drag = 0;

  // Each particle takes one of these.
  std::vector<Color> colors{kWhite};
  // Factors, spread evenly from birth to death.
  std::vector<Color> colorOverLife{kWhite, kWhite, kWhite.WithAlpha(0)};
  std::vector<float> sizeOverLife{1};

  // Faces the camera; without one, a soft dot.
  Picture picture;
  Blend blend = Blend::Transparent;
  int order = 0;
  // Tumbles in place of the picture.
  MeshPtr mesh;
  // In place of `picture`, `blend` and `order`. Without one a mesh is lit and opaque.
  MaterialPtr material;
};

class ParticleEmitter : public Drawable {
 public:
  explicit ParticleEmitter(ParticleStyle style = {});

  // Starts over, or after `Pause` carries on.
  void Play();
  // Those in the air live out their lives.
  void Stop();
  void Pause() { paused_ = true; }
  void Clear() { particles_.clear(); }
  void Emit(int count);

  bool emitting() const { return emitting_; }
  int particleCount() const { return static_cast<int>(particles_.size()); }

  void OnEnable() override;
  void OnLateFrame() override;
  void OnDisable() override;
  void Submit(DrawList& list) override;

  ParticleStyle style;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 axis;
    Color color;
    float age, life, size, angle, spin;
  };

  float Draw(Span span) { return random_.Range(span.min, span.max); }
  Vec3 DrawDirection(Vec3 around, float spread);
  Vec3 DrawBirthplace();
  void EmitAtRate(float seconds);
  void AddToMesh(const Particle& particle, const DrawList& list);
  const Material& MaterialFor(const DrawList& list);

  RandomSequence random_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  bool paused_ = false;
  float elapsed_ = 0;
  float owed_ = 0;  // The fraction of a particle that the rate has earned.
  Mesh mesh_;
  Material material_;
};

}  // namespace scoopwell
