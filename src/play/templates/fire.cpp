/*
 * Builds flames, the sound of a fire and the fire ball, and makes other templates able to burn.
 * RegisterFireTemplates hands the first two builders over by name and the fire ball as an
 * obstacle, with a builder that sees a bare node and a set-up step that sizes it from its site.
 * MakeFlamable is the piece shared with other templates. It looks for the colliders that exist
 * when it is called, so a builder has to add its own first.
 */
#include "play/templates/fire.h"

#include "core/layer_number.h"
#include "core/obstacles/obstacle_site.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "platform/scene/templates.h"
#include "play/common/tags.h"
#include "play/elements/fire/fire_part.h"
#include "play/elements/fire/fire_party.h"
#include "play/elements/fire/flamable_part_script.h"
#include "play/obstacles/balls/fire_ball_script.h"
#include "play/obstacles/obstacle_script.h"
#include "play/templates/special_balls.h"

namespace scoopwell {
namespace {

constexpr Color kWhiteHot = Color::Hex(0xFFF7C2);
constexpr Color kYellow = Color::Hex(0xFFD23F);
constexpr Color kOrange = Color::Hex(0xFF7417);
constexpr Color kRed = Color::Hex(0xE8381A);
constexpr Color kSoot = Color::Hex(0x3A302E);

// --- Flames. All rise by `gravity`, which unlike a direction does not turn with a rolling ball.

ParticleStyle Glow() {
  // The five steady layers take orders 1 to 5, so this glow lies beneath the smoke, the tongues
  // and the sparks. The curve is white throughout and changes the opacity alone, which starts and
  // ends at zero so that no puff pops in or out.
  return {.rate = 0.7f,
          .life = 0.8f,
          .size = {8, 10},
          .gravity = {0, 2, -1},
          .colors = {Color::Hex(0xFFB02E).WithAlpha(0.16f)},
          .colorOverLife = {kWhite.WithAlpha(0), kWhite, kWhite.WithAlpha(0)},
          .order = 1};
}

ParticleStyle Smoke() {
  return {
      .rate = 0.5f,
      .life = {1, 1.5f},
      .size = {2.2f, 3.4f},
      .gravity = {0.6f, 8, -1},
      .colors = {kSoot.WithAlpha(0.22f)},
      .colorOverLife = {kWhite.WithAlpha(0), kWhite.WithAlpha(0.2f), kWhite, kWhite.WithAlpha(0)},
      .sizeOverLife = {0.5f, 1.3f},
      .order = 2};
}

// Called twice by BuildFirePart: large orange tongues that cool to red, and smaller, shorter-lived
// ones from white-hot to yellow, drawn over them as the core. `cooling` is taken by value and
// moved into the style.
ParticleStyle Tongues(float rate, Span size, Span life, std::vector<Color> cooling, int order) {
  return {.rate = rate,
          .speed = {0, 0.8f},
          .life = life,
          .size = size,
          .angle = {-10, 10},
          .spin = {-25, 25},
          .gravity = {0, 17, -0.5f},
          .colorOverLife = std::move(cooling),
          .sizeOverLife = {0.35f, 1, 0.9f, 0.6f, 0.15f},
          .picture = Picture("Effects/Flame"),
          .order = order};
}

ParticleStyle Sparks() {
  return {.rate = 0.7f,
          .speed = {1, 4},
          .life = {0.6f, 1.2f},
          .size = {0.35f, 0.7f},
          .spin = {-200, 200},
          .gravity = {0, 12, -3},
          .drag = 1,
          .colorOverLife = {kWhiteHot, kYellow, kOrange},
          .sizeOverLife = {1, 1, 0},
          .picture = Picture("Effects/Spark"),
          .order = 5};
}

// Unlike the layers above, these come as a burst and fall. Half of the colour list is soot, which
// keeps the orange embers rare.
ParticleStyle Ashes() {
  return {.burst = 3,
          .speed = {0.5f, 3},
          .life = {0.7f, 1.5f},
          .size = {0.4f, 0.9f},
          .gravity = {0, -5, 0},
          .drag = 1.5f,
          .colors = {kSoot, kSoot, Color::Hex(0x7A6E6A), kOrange},
          .sizeOverLife = {1, 1, 0.3f}};
}

// All six emitters sit on one node, where their type cannot tell them apart, so the script keeps
// pointers: the steady layers in `ps`, and the ashes by themselves because they are let off
// separately.
void BuildFirePart(Node& node) {
  auto& part = node.Add<FirePart>();
  for (const ParticleStyle& style :
       {Glow(), Smoke(), Tongues(4.5f, {2.4f, 3.8f}, {0.45f, 0.7f}, {kOrange, kOrange, kRed}, 3),
        Tongues(3.5f, {1.4f, 2.4f}, {0.35f, 0.5f}, {kWhiteHot, kYellow, kYellow}, 4), Sparks()}) {
    part.ps.push_back(&node.Add<ParticleEmitter>(style));
  }
  part.ashes = &node.Add<ParticleEmitter>(Ashes());
}

void BuildFireParty(Node& node) {
  auto& party = node.Add<FireParty>();
  party.glowColor = Color::Hex(0xFF6A14);
  // Two sources, because the hiss must be able to sound over the looping fire.
  party.audioSource = &node.Add<AudioSource>(AudioSource::Setup{.clip = "Fire", .loop = true});
  party.hissSource = &node.Add<AudioSource>(AudioClip("Hiss"));
}

// --- The fire ball: a lump of coal, with cracks that are molten for as long as it burns.

void BuildFireBall(Node& node) {
  constexpr float kRadius = CupBlocker::kColliderRadius;
  // Drawn at the radius of the collider, so that the ball touches things where it seems to. The
  // mesh is shared by all fire balls.
  static const MeshPtr kCoal = Share(shapes::Sphere(kRadius, 24));
  auto& script = node.Add<ObstacleScript>();
  // Has to come before FireBallScript, which is given the body, and before MakeFlamable, which
  // looks for the collider.
  AddRollingBody(script, LayerNumber::StoneBall, tags::kStone, kRadius);
  const Material coal{.color = Color::Hex(0x3A3236), .gloss = 0.2f, .shader = "coal"};
  const Material flicker{.unlit = true, .blend = Blend::Additive, .shader = "coal"};
  // The coal is drawn first and the unlit flicker is added on top of the same mesh. Both materials
  // are made anew for each ball, so the script can change one ball's cracks without touching
  // another's.
  auto& renderer = node.Add<MeshRenderer>(kCoal, std::vector{Share(coal), Share(flicker)});
  node.Add<FireBallScript>(*script.rigidBody, renderer);
  FlamableScript& fire = MakeFlamable(node);
  fire.fireState = FireState::burning;
  fire.combustible = false;
}

void SetUpFireBall(const ObstacleSite& site) {
  constexpr float kMassPerRadius = 1.43f;
  // The scale is the diameter, since the model is made for a ball one unit across. Mass grows with
  // the radius, not with its cube: a radius of 2 gives a scale of 4 and a mass of 2.86.
  site.object.SetScale(2 * site.ballRadius());
  site.script.rigidBody->SetMass(site.ballRadius() * kMassPerRadius);
  site.SetBallCollisionMode();
}

}  // namespace

FlamableScript& MakeFlamable(Node& object, Node* flaming) {
  // Colliders that are added after this call get no part. `flaming` is for a node without a
  // collider, which this loop passes by. The script goes on the object itself and is returned, so
  // that the caller can set its state or its fuel.
  for (Collider* collider : object.GetAllInChildren<Collider>()) {
    collider->node().Add<FlamablePartScript>();
  }
  if (flaming) flaming->Add<FlamablePartScript>();
  return object.Add<FlamableScript>();
}

void RegisterFireTemplates() {
  Templates::Get().Register("FirePart", BuildFirePart);
  Templates::Get().Register("FireParty", BuildFireParty);
  RegisterObstacle(ObstacleType::FireBall, BuildFireBall, SetUpFireBall);
}

}  // namespace scoopwell
