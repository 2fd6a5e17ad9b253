/*
 * Builds the pickup that a level can hold for any of the powers, as an obstacle in two steps. The
 * build step makes one that fits every power: a light rolling body, a trigger that balls meet, a
 * burst of sparkles, and a bubble with a hidden icon for each power. It leaves pointers to these
 * parts in the PowerUpScript. The set-up step then tells that script which power and colour the
 * level's record asks for.
 */
#include "play/templates/powers.h"

#include "core/layer_number.h"
#include "core/model/obstacle.h"
#include "core/obstacles/obstacle_site.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/shapes.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "play/common/surface_sounds.h"
#include "play/obstacles/obstacle_script.h"
#include "play/powers/power_up_script.h"

namespace scoopwell {
namespace {

// As large as a ball, so it rolls wherever one would, and much lighter.
constexpr float kRadius = 2;
constexpr float kMass = 0.3f;
constexpr float kAngularDrag = 1;
constexpr PhysicsMaterial kSurface{.friction = 0.4f, .bounciness = 0.25f};

// Near the sand's face, where the rim of its hole hides none of it.
constexpr float kFaceDepth = -2.2f;
constexpr float kIconSize = 2.85f;
// Higher orders are drawn later: the icons and the paint at 1, the brush at 2, the glints at 3.
constexpr int kIconOrder = 1;

MaterialPtr Sticker(std::string_view picture) {
  return Share(Material{.texture = Picture(picture).Decal(),
                        .unlit = true,
                        .blend = Blend::Transparent,
                        .order = kIconOrder});
}

// A brush over a drop of paint, which is white until the set-up colours it.
MeshRenderer& AddPaintIcon(Node& parent) {
  // The same square twice, as two parts of one mesh, so that each can have its own material: the
  // first part takes the brush, the second the paint.
  static const MeshPtr kMesh =
      Share(shapes::Quad(Vec2(kIconSize)).BeginPart().Append(shapes::Quad(Vec2(kIconSize))));
  const MaterialPtr brush = Sticker("Powers/Brush");
  // Sticker makes a new material each time, so this lifts the brush alone above the paint.
  ++brush->order;
  return parent.AddChild("ReColor").Add<MeshRenderer>(kMesh,
                                                      std::vector{brush, Sticker("Powers/Paint")});
}

void AddLook(PowerUpScript& pickup) {
  pickup.container = &pickup.node().AddChild("Container");
  pickup.container->SetLocalPosition({0, 0, kFaceDepth});
  Node& holder = pickup.container->AddChild("Upright");
  pickup.rotateObject = &holder;
  AddSprite(holder, "Bubble", "Powers/Bubble", Vec2(2 * kRadius));

  // Every name adds one icon, in the order of the list, so the icons run parallel to the powers.
  // The paint icon must be pushed too, or those after it would be out of step.
  for (const std::string& name : NamesOf<PowerType>()) {
    if (name == NameOf(PowerType::ReColor)) {
      pickup.reColorRenderer = &AddPaintIcon(holder);
      pickup.icons.push_back(&pickup.reColorRenderer->node());
    } else {
      SpriteRenderer& icon = AddSprite(holder, name, "Powers/" + name, Vec2(kIconSize));
      icon.order = kIconOrder;
      pickup.icons.push_back(&icon.node());
    }
    pickup.icons.back()->SetActive(false);
  }

  // Beside the upright holder, not in it, so that turning rotateObject leaves the glints where
  // they are.
  Node& glints = pickup.container->AddChild("Glints");
  glints.SetLocalPosition({0, 0, -0.6f});
  glints.Add<ParticleEmitter>(ParticleStyle{
      .playOnEnable = true,
      .rate = 2,
      .surface = Share(shapes::Torus(kRadius, 0.1f).Placed({.euler = shapes::kFacingViewer})),
      .life = 0.8f,
      .size = {0.9f, 1.4f},
      .spin = 60,
      .colors = {Color::Hex(0xFFF6C9)},
      .colorOverLife = {kWhite},
      .sizeOverLife = {0, 1, 0},
      .picture = Picture("Powers/Sparkle"),
      .order = kIconOrder + 2});
}

ParticleEmitter& AddParty(Node& pickup) {
  Node& party = pickup.AddChild("Party");
  party.SetLocalPosition({0, 0, -3.2f});
  return party.Add<ParticleEmitter>(
      ParticleStyle{.burst = 18,
                    .radius = 1.2f,
                    .speed = {20, 30},
                    .life = {0.45f, 0.8f},
                    .size = {0.8f, 1.5f},
                    .spin = {-200, 200},
                    .drag = 5,
                    .colors = {kWhite, Color::Hex(0xCDB6FF), Color::Hex(0x9A5CFF)},
                    .colorOverLife = {kWhite},
                    .sizeOverLife = {0.6f, 1, 0.7f, 0},
                    .picture = Picture("Powers/Sparkle")});
}

void BuildPowerUp(Node& node) {
  node.SetLayer(LayerNumber::powerup);
  ObstacleScript& obstacle = node.Add<ObstacleScript>();
  obstacle.sounds = &SurfaceSounds::AddTo(node, /*rolls=*/false);

  PowerUpScript& pickup = node.Add<PowerUpScript>();
  pickup.obstacleScript = &obstacle;
  pickup.rigidBody = &node.Add<RigidBody>();
  pickup.rigidBody->SetMass(kMass);
  pickup.rigidBody->SetAngularDrag(kAngularDrag);
  node.Add<CircleCollider>(kRadius).SetMaterial(kSurface);

  // Balls pass through the solid part and meet only this.
  Node& reach = node.AddChild("Reach");
  reach.SetLayer(LayerNumber::Goal);
  // As large as the solid circle, so it is met just where the bubble's edge is seen. Being a
  // trigger, it does not push the ball away.
  reach.Add<CircleCollider>(kRadius).SetTrigger(true);

  pickup.audioSource = &node.Add<AudioSource>(AudioClip("PowerUp"));
  pickup.party = &AddParty(node);
  AddLook(pickup);
}

// The object must come from BuildPowerUp, which adds the script used here. Whatever angle it was
// placed at is undone, so that the icon starts upright.
void SetUpPowerUp(const ObstacleSite& site) {
  site.object.Get<PowerUpScript>()->Setup(site.record.power, site.record.colorIndex);
  site.object.SetRotation({});
}

}  // namespace

void RegisterPowerTemplates() {
  RegisterObstacle(ObstacleType::PowerUp, BuildPowerUp, SetUpPowerUp);
  RegisterPowerEffectTemplates();
}

}  // namespace scoopwell
