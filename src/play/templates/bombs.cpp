/*
 * Builds the bomb and the canvas effects of its blast, and registers all three templates. A bomb
 * is an obstacle: one function builds its node, and a second fits that node to the level's record.
 * The explosion is a stack of pictures, each with its own animator, while the party throws embers
 * built from a template that is handed over directly. The builders also fill in the pointers
 * through which the scripts reach their parts, so a part has to exist before its pointer is set.
 */
#include "play/templates/bombs.h"

#include "core/layer_number.h"
#include "core/math/qb_lerp.h"
#include "core/obstacles/obstacle_site.h"
#include "platform/audio/audio_source.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "platform/scene/templates.h"
#include "platform/ui/animator.h"
#include "platform/ui/image.h"
#include "play/common/tags.h"
#include "play/obstacles/bombs/bomb_script.h"
#include "play/obstacles/bombs/explosion.h"
#include "play/obstacles/obstacle_script.h"
#include "play/templates/special_balls.h"
#include "play/templates/surfaces.h"
#include "screens/effects/star_particle.h"
#include "screens/effects/star_party.h"
#include "screens/layouts/widgets.h"

namespace scoopwell {
namespace {

// --- The bomb

const Vec3 kFuseEnd{0.33f, 0.62f, -0.2f};

// Three parts: the shell, the lamp, and the fittings in their own colours.
Mesh BombMesh() {
  // The order of the parts has to match the list of materials in BuildBomb: dark shell, red lamp,
  // then plain plastic for the fittings, which bring their own colours.
  const Color brass = Color::Hex(0xE3B04B);
  Mesh mesh = shapes::Sphere(0.5f);
  // The lamp is a flattened ball that pokes out of the shell. Its half depth is 0.2 * 0.55 = 0.11,
  // so from -0.44 it reaches -0.55, which is 0.05 beyond the shell's radius of 0.5.
  mesh.BeginPart().Append(shapes::Sphere(0.2f, 20),
                          {.position = {0, 0, -0.44f}, .scale = {1, 1, 0.55f}});
  mesh.BeginPart()
      .Append(shapes::Torus(0.21f, 0.035f),
              {.position = {0, 0, -0.46f}, .euler = shapes::kFacingViewer, .color = brass})
      .Append(shapes::Cylinder(0.14f, 0.16f, 0.03f),
              {.position = {0.12f, 0.47f, -0.13f}, .euler = {-15, 0, -15}, .color = brass})
      .Append(shapes::Tube({{0.13f, 0.52f, -0.14f},
                            {0.16f, 0.62f, -0.17f},
                            {0.21f, 0.66f, -0.19f},
                            {0.27f, 0.66f, -0.2f},
                            kFuseEnd},
                           0.035f),
              {.color = Color::Hex(0xFFF6E3)});
  return mesh;
}

void BuildBomb(Node& node) {
  // Made with the first bomb and shared by all later ones.
  static const MeshPtr kMesh = Share(BombMesh());
  auto& script = node.Add<ObstacleScript>();
  AddRollingBody(script, LayerNumber::Obstacle, tags::kStone);

  auto& bomb = node.Add<BombScript>();
  bomb.obstacleScript = &script;
  // This takes over the body that the obstacle script holds by now, so it has to stay below
  // AddRollingBody.
  bomb.rigidBody = script.rigidBody;
  bomb.audioSource = &node.Add<AudioSource>(AudioClip("Beep"));
  bomb.renderer = &node.Add<MeshRenderer>(
      kMesh, std::vector{surfaces::Plastic(Color::Hex(0x30344A)),
                         surfaces::Plastic(Color::Hex(0x8C2A26)), surfaces::Plastic()});

  Node& fuse = node.AddChild("Fuse");
  // The same point ends the tube in BombMesh, so the sparks stay on the tip of the fuse when it is
  // moved.
  fuse.SetLocalPosition(kFuseEnd);
  bomb.sparks = &fuse.Add<ParticleEmitter>(
      ParticleStyle{.rate = 60,
                    .speed = {2, 7},
                    .life = {0.15f, 0.35f},
                    .size = {0.5f, 1},
                    .angle = {0, 360},
                    .colors = {Color::Hex(0xFFF6C9), Color::Hex(0xFFD23F), Color::Hex(0xFF7A2E)},
                    .sizeOverLife = {1, 0.8f, 0},
                    .picture = Picture("Effects/Spark")});
}

void SetUpBomb(const ObstacleSite& site) {
  constexpr float kMassPerRadius = 1.2f;
  const float radius = site.record.ballRadius();
  site.ScaleAsBall();
  // The mass grows in step with the radius: 1.5 gives 1.8. A record without a positive radius
  // falls back on the site's ball radius, which keeps the mass from being zero.
  site.script.rigidBody->SetMass((radius > 0 ? radius : site.ballRadius()) * kMassPerRadius);
  site.SetBallCollisionMode();
}

// --- The blast, in canvas units. An ordinary crater is about 125 across.

// A picture that swells from `firstSize` of its size, and fades from `fadesAt` of its time.
struct Puff {
  const char* picture;
  // The side of the square picture at full size.
  float size;
  float seconds;
  float firstSize;
  float fadesAt;
};

void AddPuff(Node& part, const Puff& puff) {
  Image& image = AddPicture(part, puff.picture, at::Center(Vec2(puff.size)));
  // The puff is captured by value, because the caller's is a temporary that is gone before the
  // animation plays. The image can be held by reference, since the animator sits on the image's
  // own node.
  const auto animate = [&image, puff](Pose& pose, float t) {
    pose.scale = Vec3(QBLerp::EaseOutQuart(puff.firstSize, 1, t, 1));
    // For the wave, which lasts 0.5 seconds and fades from 0.1, the picture is opaque for the
    // first 0.05 seconds, half faded at t = 0.55 and gone at 1.
    image.color.a = 1 - glm::smoothstep(puff.fadesAt, 1.f, t);
  };
  auto& animator = image.node().Add<Animator>();
  animator.AddState("Burst", {.seconds = puff.seconds, .animate = animate, .finished = [&image] {
                                // By now the picture is fully transparent, so there is nothing
                                // left to draw.
                                image.SetEnabled(false);
                              }});
  animator.defaultState = "Burst";
}

void BuildExplosion(Node& node) {
  RectTransform::Of(node).SetPlacement(at::Center({}));
  auto& explosion = node.Add<Explosion>();
  explosion.audioSource = &node.Add<AudioSource>();
  explosion.bombClips = AudioClip::Variants("Explosion", 3);

  // The script gets the three boxes and not the pictures in them, so it can handle a box without
  // disturbing the scale that the puff's animator writes.
  explosion.light = &AddBox(node, "Light");
  AddPuff(*explosion.light, {"Effects/BlastGlare", 380, 0.35f, 0.6f, 0});
  explosion.wave = &AddBox(node, "Wave");
  AddPuff(*explosion.wave, {"Effects/BlastWave", 330, 0.5f, 0.15f, 0.1f});
  explosion.explo = &AddBox(node, "Explo");
  // Smoke and fire share a box. The fire is over after 0.42 seconds and leaves the smoke to drift
  // for the rest of its 0.8.
  AddPuff(*explosion.explo, {"Effects/BlastSmoke", 185, 0.8f, 0.4f, 0.3f});
  AddPuff(*explosion.explo, {"Effects/BlastFire", 170, 0.42f, 0.3f, 0.55f});
}

void BuildEmber(Node& node) {
  RectTransform::Of(node).SetPlacement(at::Size(18, 18));
  // The picture is a child that fills the ember's 18 by 18 box, and the script gets that child as
  // its star.
  node.Add<StarParticle>().star =
      &AddPicture(node, "Effects/Spark", at::Fill(), Color::Hex(0xFFE14D)).node();
}

void BuildBombParty(Node& node) {
  auto& party = node.Add<StarParty>();
  party.partyTRN = &RectTransform::Of(node);
  party.partyTRN->SetPlacement(at::Center({30, 30}));
  party.parentTRN = &node;
  // The builder itself is passed, which is why embers have no name among the registered templates.
  party.starTemplate = BuildEmber;
  party.maxSpeed = 0.6f;
  party.moveOnEnable = true;
}

}  // namespace

void RegisterBombTemplates() {
  RegisterObstacle(ObstacleType::Bomb, BuildBomb, SetUpBomb);
  Templates::Get().Register("Explosion", BuildExplosion);
  Templates::Get().Register("BombParty", BuildBombParty);
}

}  // namespace scoopwell
