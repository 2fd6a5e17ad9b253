#include "play/templates/board.h"

#include "core/layer_number.h"
#include "core/sand/dig_effects.h"
#include "core/sand/poly.h"
#include "core/sand/sand_terrain.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "platform/scene/templates.h"
#include "play/board/gradient_controller.h"
#include "play/board/gradient_sprite.h"
#include "play/common/tags.h"
#include "play/templates/debris.h"

namespace scoopwell {
namespace {

void BuildPoly(Node& node) {
  node.SetLayer(LayerNumber::Sand);
  node.SetTag(std::string(tags::kSoil));
  PolygonCollider& collider = node.Add<PolygonCollider>();
  MeshRenderer& face = node.Add<MeshRenderer>();
  MeshRenderer& bevel = node.Add<MeshRenderer>();
  // The walls have their shade painted on, and a ball deep in its hole must not sit in the dark.
  face.castsShadows = bevel.castsShadows = false;
  node.Add<Poly>(collider, face, bevel);
}

// The lumps fall inside the channel; these grains fly out of it, in front of the sand.
ParticleStyle Spray() {
  return {.radius = 2.2f,
          .direction = {0, 0.8f, -0.6f},
          .spread = 75,
          .speed = {12, 24},
          .life = {0.3f, 0.65f},
          .size = {0.35f, 0.75f},
          .angle = {0, 360},
          .spin = {-500, 500},
          .gravity = {0, -70, 0},
          .colors = {Color{1.4f, 1.5f, 1.8f}, kWhite.Shaded(1.3f), kWhite},
          .colorOverLife = {kWhite},
          .sizeOverLife = {1, 1, 0.8f, 0},
          .mesh = LumpMesh()};
}

}  // namespace

void BuildSoil(Node& soil) {
  Node& finger = soil.AddChild("DigEffects");
  DigEffects& effects = finger.Add<DigEffects>(
      finger.Add<AudioSource>(AudioSource::Setup{.clip = "Dig", .loop = true}),
      finger.Add<ParticleEmitter>(Spray()));
  soil.Add<SandTerrain>(soil.AddChild("Pieces"), effects);
}

void BuildBackdrop(Node& backdrop) {
  // Last of all that is opaque, so that only what shows of it is painted.
  constexpr int kAfterTheBoard = 100;
  backdrop.Add<MeshRenderer>(
      Share(shapes::Quad(Vec2(1))),
      Share(Material{.unlit = true, .order = kAfterTheBoard, .shader = "backdrop"}));
  backdrop.Add<GradientController>();
  backdrop.Add<GradientSprite>();
}

void BuildSpotlight(Node& spotlight) {
  spotlight.SetLocalRotation(FromEuler({-6, -3, 0}));
  Light& light = spotlight.Add<Light>(Light::Kind::Spot);
  light.spotAngle = 50;
  light.intensity = 0.4f;
}

void BuildDirectionalLight(Node& sun) {
  sun.SetRotation(FromEuler(Light::kFromUpperLeft));
  sun.Add<Light>();
}

void RegisterBoardTemplates() {
  Templates::Get().Register("Poly", BuildPoly);
  RegisterDebrisTemplates();
}

}  // namespace scoopwell
