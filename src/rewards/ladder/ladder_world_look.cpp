/*
 * Assembles the prize ladder's world in code: ground, clouds, camera, light, ball and top star,
 * and the two builders that the controller runs again whenever it sets the ladder up.
 * BuildLadderWorld makes the lasting parts once and hands the controller pointers to them, while
 * BuildLadderRung and BuildLadderEntry make one rung or one entry at its own origin and leave the
 * height to the controller. Meshes sit in function statics, so rebuilding the ladder makes new
 * nodes but no new geometry. The viewer is on the negative z side, so a smaller z is nearer.
 */
#include "rewards/ladder/ladder_world_look.h"

#include "core/camera/level_camera_script.h"
#include "core/layer_number.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/shapes.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/ui/animator.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/world_label.h"
#include "rewards/ladder/content_ladder_world_controller.h"
#include "rewards/ladder/reward_ladder_data.h"
#include "rewards/ladder/reward_ladder_entry.h"
#include "screens/layouts/palette.h"
#include "screens/layouts/widgets.h"
#include "screens/world/templates/modeller.h"
#include "screens/world/templates/path_pieces.h"
#include "screens/world/templates/props.h"

namespace scoopwell {
namespace {

// --- Sizes, in world units

constexpr float kEntryHeight = 3.1f;
// Added to the entry height this puts rungs 3.1 + 0.9 = 4 apart, the first at height 3.1, the
// second at 7.1.
constexpr float kSpacing = 0.9f;
constexpr float kRailX = 1.35f;
constexpr float kRailRadius = 0.24f;
constexpr float kRungRadius = 0.17f;
constexpr float kBubbleX = 3.55f;
constexpr float kBubbleRadius = 1.2f;
constexpr float kSignX = -3.25f;
constexpr float kBallSize = 1.3f;
constexpr float kFieldOfView = 30;
constexpr float kStarAboveTop = 2.4f;

constexpr Color kRail = Color::Hex(0xC9803F);
constexpr Color kRailShade = Color::Hex(0x9A5B2C);
constexpr Color kRung = Color::Hex(0xE3A15C);
constexpr Color kBubbleRim = Color::Hex(0xF3B94B);
constexpr Color kSign = Color::Hex(0xE8B274);
constexpr Color kSignEdge = Color::Hex(0xA8682F);
constexpr Color kGrass = Color::Hex(0x6CCB4F);
constexpr Color kSandHill = Color::Hex(0xF0CF8E);
constexpr Color kSky = Color::Hex(0xA9DEFF);

// Sets only the gloss; the colours are baked into the meshes, which is why one material can serve
// differently coloured models.
const MaterialPtr& Painted() {
  static const MaterialPtr kPainted = Share(Material{.gloss = 0.25f});
  return kPainted;
}

MeshRenderer& AddMesh(Node& parent, std::string name, MeshPtr mesh, Vec3 position = {}) {
  return AddModel(parent, std::move(name), std::move(mesh), Painted(), position);
}

// The orders agree with the depths, from back to front: sky -2, clouds -1, rays 0, faded icon 1,
// icon 2, padlock 3.
SpriteRenderer& AddFlat(Node& parent, std::string name, std::string_view picture, Vec2 size,
                        Vec3 position, int order = 0) {
  SpriteRenderer& sprite = AddSprite(parent, std::move(name), picture, size, position);
  sprite.order = order;
  return sprite;
}

// --- The ladder

MeshPtr RungMesh() {
  // Measured between the rails' centre lines, so that the rung's ends are buried in the wood.
  const float length = 2 * kRailX;
  // Must equal the controller's rung distance. The rail is 4.5 long and centred at -1.75, so it
  // spans -4 to 0.5 and overlaps the next rung's rail by half a unit. The lowest rung's rails
  // reach 3.1 - 4 = -0.9, which is below the hill's surface.
  const float below = kEntryHeight + kSpacing;
  Mesh mesh = shapes::Cylinder(kRungRadius, length, 0.05f, 12)
                  .Placed({.euler = {0, 0, 90}, .color = kRung});
  for (const float x : {-kRailX, kRailX}) {
    // The rails run from this rung down to the one before, and a little above it.
    mesh.Append(shapes::Cylinder(kRailRadius, below + 0.5f, 0.06f, 12),
                {.position = {x, 0.25f - below / 2, 0}, .color = kRail});
    // A peg on the rail's near face, half sunk into it.
    mesh.Append(shapes::Sphere(0.12f, 8), {.position = {x, 0, -kRailRadius}, .color = kRailShade});
    // Hidden inside the rail above, except at the top of the ladder.
    mesh.Append(shapes::Sphere(kRailRadius + 0.03f, 12),
                {.position = {x, 0.75f, 0}, .color = kRailShade});
  }
  return Share(std::move(mesh));
}

// A toy of the stage world stood up again, for the ladder's world, where y is up.
MeshPtr Toy(void (*make)(Modeller&)) {
  Modeller modeller;
  make(modeller);
  return Share(modeller.solids.Placed({.euler = -shapes::kFacingViewer}));
}

void AddGround(Node& world) {
  static const MeshPtr kHill = Share(
      shapes::Sphere(1, 24)
          .Placed({.position = {0, -2.2f, 1.5f}, .scale = {15, 2.6f, 4}, .color = kGrass})
          .Append(shapes::Sphere(1, 20),
                  {.position = {-5, -1.4f, 0.6f}, .scale = {4.5f, 1.6f, 2}, .color = kSandHill})
          .Append(shapes::Sphere(1, 16),
                  {.position = {6.5f, -1.2f, 1.2f}, .scale = {3, 1.8f, 2}, .color = kGrass}));
  AddMesh(world, "Ground", kHill);
  // Toys left in the sand at the ladder's foot, the same as those of the stage world.
  static const MeshPtr kBucket = Toy(props::Bucket);
  static const MeshPtr kBall = Toy(props::BeachBall);
  AddMesh(world, "Bucket", kBucket, {-4.6f, -0.5f, -0.4f}).node().SetScale(1.1f);
  AddMesh(world, "BeachBall", kBall, {4.4f, -0.6f, -0.3f});
}

void AddClouds(Node& world) {
  // Left and right in turn, higher and higher, and a little behind the ladder.
  for (int i = 0; i < 14; ++i) {
    // The remainder runs 0, 2, 4, 1, 3 and repeats, which scatters the clouds between 5.5 and 7.9
    // from the middle yet gives the same sky each time.
    const float x = (i % 2 ? 1 : -1) * (5.5f + (i * 37 % 5) * 0.6f);
    const float y = 6 + i * 5.2f;
    AddFlat(world, "Cloud", "Ladder/Cloud", Vec2(4.5f + (i % 3), 2.4f), {x, y, 6}, -1);
  }
}

// A gold star over the top rung, where the climb ends.
void AddTopStar(Node& ladderImage, float height) {
  static const MeshPtr kStar = Share(shapes::Extrude(shapes::Star(5, 1.5f, 0.7f), 0.45f, 0.12f)
                                         .Placed({.color = palette::kYellow}));
  Node& star = ladderImage.AddChild("TopStar");
  star.SetLocalPosition({0, height, -0.3f});
  AddMesh(star, "Star", kStar).material().gloss = 0.7f;
  AddAnimator(star).defaultState = "Reward";
}

// --- The ball

void BuildClimber(Node& node) {
  // The hop belongs to this child because the controller sets the outer node's position, and the
  // camera reads it; bobbing there would be overwritten or shake the view. The lift by the rung's
  // radius puts the ball on top of the rung, not at its centre.
  Node& body = node.AddChild("Body");
  body.SetLocalPosition({0, kRungRadius, -0.7f});
  Animator& animator = body.Add<Animator>();
  // The absolute value keeps the offset from going below zero, so the ball never dips into the
  // rung; it peaks at 0.25 when t is 0.5.
  animator.AddState(
      "Idle",
      {1.2f, [](Pose& pose, float t) { pose.offset.y = 0.25f * std::abs(std::sin(t * kPi)); },
       "Idle"});
  Node& model = body.AddChild("Model", AddBallModel);
  model.SetLocalPosition({0, kBallSize / 2, 0});
  model.SetScale(kBallSize);
}

// --- The camera and the light

void AddCamera(ContentLadderWorldController& ladder, Node& world) {
  Node& group = world.AddChild("CamGroup");
  Node& eye = group.AddChild("Camera");
  Camera& camera = eye.Add<Camera>();
  camera.fieldOfView = kFieldOfView;
  camera.nearClip = 5;
  camera.farClip = 300;
  // Has to name the layer that BuildLadderWorld gives the world's node.
  camera.layerMask = 1u << LayerNumber::LevelPicker;
  camera.background = kSky;
  auto& script = eye.Add<LevelCameraScript>();
  script.cam = camera;
  // Only a starting value: the controller sets the width again every late frame, to 11.5 at an
  // aspect of 0.5 and to 12.6 at 0.6.
  script.width = ladder.smallestView.x;
  ladder.camera = &script;
  ladder.camGroup = &group;
  // A child of the camera group, so its local position is the finger's place relative to the
  // camera. A finger held still then gives no step; in world space the camera's own movement would
  // count as dragging.
  ladder.mouseTargetTransform = &group.AddChild("MouseTarget");
  // Far behind the ladder, and big enough for any screen.
  AddFlat(group, "Sky", "Ladder/Sky", {160, 160}, {0, 0, 90}, -2);
}

void AddSun(Node& world) {
  Node& node = world.AddChild("Sun");
  node.SetLocalRotation(FromEuler(Light::kFromUpperLeft));
  Light& sun = node.Add<Light>();
  sun.intensity = 0.85f;
  sun.ambient = Color::Hex(0xA3A8BC);
}

// --- An entry

ParticleStyle Confetti() {
  static const MeshPtr kScrap = Share(shapes::Box({0.5f, 0.3f, 0.06f}));
  return {.radius = 0.6f,
          .direction = {0, 1, -0.4f},
          .spread = 80,
          .speed = {7, 14},
          .life = {1.0f, 1.6f},
          .size = {0.6f, 0.95f},
          .spin = {-480, 480},
          .gravity = {0, -18, 0},
          .drag = 1.2f,
          .colors = {palette::kYellow, palette::kPink, palette::kBlue, palette::kGreen, kWhite},
          .colorOverLife = {kWhite},
          .sizeOverLife = {1, 1, 1, 0},
          .mesh = kScrap};
}

MeshPtr BubbleMesh() {
  // The rim is 0.3 thick, so its front is at -0.15; the disc at -0.16 lies just ahead of it and
  // does not flicker against it.
  return Share(shapes::Cylinder(kBubbleRadius + 0.14f, 0.3f, 0.1f, 32)
                   .Placed({.euler = shapes::kFacingViewer, .color = kBubbleRim})
                   .Append(shapes::Disc(kBubbleRadius, 32),
                           {.position = {0, 0, -0.16f}, .color = palette::kCream}));
}

// An arrow that points right, at the ladder.
MeshPtr SignMesh() {
  const std::vector<Vec2> arrow = shapes::RoundCorners(
      {{-1.3f, -0.45f}, {0.95f, -0.45f}, {1.4f, 0}, {0.95f, 0.45f}, {-1.3f, 0.45f}}, 0.15f);
  const std::vector<Vec2> edge = shapes::RoundCorners(
      {{-1.4f, -0.55f}, {1.0f, -0.55f}, {1.52f, 0}, {1.0f, 0.55f}, {-1.4f, 0.55f}}, 0.18f);
  return Share(shapes::Extrude(edge, 0.22f, 0.04f)
                   .Placed({.color = kSignEdge})
                   .Append(shapes::Extrude(arrow, 0.1f, 0.03f),
                           {.position = {0, 0, -0.14f}, .color = kSign}));
}

void AddIconPointer(RewardLadderEntry& entry, Node& container) {
  static const MeshPtr kBubble = BubbleMesh();
  Node& pointer = container.AddChild("IconPointer");
  pointer.SetLocalPosition({kBubbleX, 0, -0.4f});
  entry.iconPointer = &pointer;

  Node& button = pointer.AddChild("rung");
  // Reaches 1.4, a little past the rim at 1.34; neighbours 4 apart still do not overlap.
  button.Add<PointerTarget>(kBubbleRadius + 0.2f);
  button.Add<RewardLadderEntryButton>().entry = &entry;
  entry.buttonAnimator = &AddAnimator(button);
  Node& shine = AddFlat(button, "Shine", "Effects/Rays", Vec2(4), {0, 0, 0.3f}).node();
  entry.shineIcon = &shine;
  AddMesh(button, "Bubble", kBubble);
  const Vec2 icon(1.75f);
  entry.rewardIconMask = &AddFlat(button, "Mask", "Rewards/Gift", icon, {0, 0, -0.2f}, 1);
  entry.rewardIconMask->color = kWhite.WithAlpha(0.35f);
  entry.rewardIcon = &AddFlat(button, "Icon", "Rewards/Gift", icon, {0, 0, -0.22f}, 2);

  Node& lock = button.AddChild("Lock");
  lock.SetLocalPosition({0.8f, -0.8f, -0.3f});
  entry.lockMark = &lock;
  static const MeshPtr kMedal =
      Share(shapes::Cylinder(0.42f, 0.16f, 0.05f, 20)
                .Placed({.euler = shapes::kFacingViewer, .color = palette::kBrown}));
  AddMesh(lock, "Medal", kMedal);
  AddFlat(lock, "Padlock", "Icons/Lock", Vec2(0.55f), {0, 0, -0.1f}, 3);

  // Hangs from the pointer, outside the animated button, so the button's motion does not carry the
  // confetti along.
  Node& party = pointer.AddChild("Party");
  party.SetLocalPosition({0, 0, -0.8f});
  entry.party = &party.Add<ParticleEmitter>(Confetti());
}

void AddExpPointer(RewardLadderEntry& entry, Node& container) {
  static const MeshPtr kSignMesh = SignMesh();
  Node& sign = container.AddChild("ExpPointer");
  sign.SetLocalPosition({kSignX, 0.2f, -0.2f});
  AddMesh(sign, "Sign", kSignMesh);
  entry.expPointer = &sign;

  Node& label = container.AddChild("ExpLabel");
  // Shifted towards the tail: 2.1 wide, the label spans -1.2 to 0.9 on the sign, within the
  // straight part that ends at 0.95.
  label.SetLocalPosition({kSignX - 0.15f, 0.2f, -0.6f});
  entry.expLabel = &label.Add<WorldLabel>(Vec2(2.1f, 0.8f), TextStyle{.size = 0.62f, .wrap = false},
                                          palette::kBrown);
}

}  // namespace

// The controller calls Setup or ShowAsEmpty as soon as the node is added, so the entry's pointers
// must be filled in here.
void BuildLadderEntry(Node& node) {
  auto& entry = node.Add<RewardLadderEntry>();
  Node& container = node.AddChild("Container");
  entry.container = &container;
  AddIconPointer(entry, container);
  AddExpPointer(entry, container);
}

void BuildLadderRung(Node& node) {
  // Inside this function the name means the mesh and hides the colour of the same name.
  static const MeshPtr kRung = RungMesh();
  AddMesh(node, "Wood", kRung);
}

void BuildLadderWorld(Node& node) {
  node.SetLayer(LayerNumber::LevelPicker);
  auto& ladder = node.Add<ContentLadderWorldController>();
  ladder.ladderData = &RewardLadderData::Packaged();
  // Set before AddTopStar asks for DividerHeight; the defaults of 3 and 1 would place the star 0.1
  // too low.
  ladder.entryHeight = kEntryHeight;
  ladder.spacing = kSpacing;
  ladder.pointA = {0, 8, 0};
  // The height is provisional: SetupLadder replaces it with 2 above the top rung.
  ladder.pointB = {0, 60, 0};
  AddCamera(ladder, node);
  AddSun(node);
  AddGround(node);
  AddClouds(node);

  Node& ladderImage = node.AddChild("Ladder");
  ladder.ladderImage = &ladderImage;
  ladder.debugMarker = BuildLadderRung;
  // Shares its parent with the rungs, which ClearLadder therefore destroys one by one, sparing the
  // ball and the star.
  ladder.progressBall = &ladderImage.AddChild("Ball", BuildClimber);
  AddTopStar(ladderImage, ladder.DividerHeight(ladder.ladderData->lastIndex()) + kStarAboveTop);
  // Emptied completely by ClearLadder, so nothing lasting may be put under it.
  ladder.content = &node.AddChild("Content");
  ladder.entryTemplate = BuildLadderEntry;
}

}  // namespace scoopwell
