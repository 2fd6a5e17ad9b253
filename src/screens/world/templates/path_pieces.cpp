/*
 * Builds the things that stand on the path: the level button, the scratch card's button and the
 * ball, with the painted pieces and confetti that the chest and the gate use too. A builder adds
 * the script to the node, gives it a tap target, hangs the models below it and hands the script
 * the parts it works with. The button meshes are made on first use and then shared by all buttons
 * of that kind. Heights count towards -z, and what rests on a button starts from kButtonHeight.
 */
#include "screens/world/templates/path_pieces.h"

#include "core/game_globals.h"
#include "data/localization_manager.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/picture.h"
#include "platform/render/shapes.h"
#include "platform/render/sprite_renderer.h"
#include "platform/scene/node.h"
#include "platform/ui/animator.h"
#include "platform/ui/pointer_target.h"
#include "platform/ui/world_label.h"
#include "play/templates/face.h"
#include "screens/layouts/palette.h"
#include "screens/layouts/stock_animations.h"
#include "screens/world/chest_script.h"
#include "screens/world/level_picker_button_script.h"
#include "screens/world/progress_ball_script.h"
#include "screens/world/scratch_picker_button_script.h"
#include "screens/world/templates/modeller.h"

namespace scoopwell {
namespace {

constexpr float kButtonRadius = 1.15f;
constexpr int kButtonSides = 20;
constexpr float kBallSize = 2;

// The profile lists radius and height from the ground up; the result is turned so that its height
// points at the viewer.
Mesh Lying(const std::vector<Vec2>& profile, Color color) {
  return shapes::Lathe(profile, kButtonSides)
      .Placed({.euler = shapes::kFacingViewer, .color = color});
}

// With a lip below its face, like the buttons of the screens.
MeshPtr ButtonCap(Color face, Color lip) {
  constexpr float kRim = kButtonRadius - 0.12f;
  // The lip's wall rises to 0.12 below the top, and a slope leads in from there to the face. The
  // disc is 0.01 larger than the slope's inner edge, so no crack shows between them.
  return Share(
      Lying({{kRim, 0}, {kRim, kButtonHeight - 0.12f}}, lip)
          .Append(Lying({{kRim, kButtonHeight - 0.12f}, {kRim - 0.14f, kButtonHeight}}, face))
          .Append(shapes::Disc(kRim - 0.13f, kButtonSides),
                  {.position = {0, 0, -kButtonHeight}, .color = face}));
}

// In the ball's own terms, up is -z.
void AddBallStates(Animator& animator) {
  const auto squash = [](Pose& pose, float amount) {
    // Flattening also widens: an amount of 0.16 gives 1.16 across and 1 - 0.208 = 0.792 in height.
    // A negative amount stretches the ball upwards.
    pose.scale = {1 + amount, 1 + amount, 1 - 1.3f * amount};
  };
  const auto idle = [=](Pose& pose, float t) {
    const float flight = Clamp01(t / 0.4f);
    // A parabola that peaks at 0.45 halfway through the flight. The hop takes the first 0.4 of the
    // state, 0.52 of its 1.3 seconds, the squash lasts until 0.85, and then the ball rests.
    pose.offset.z = -0.45f * 4 * flight * (1 - flight);
    squash(pose, 0.16f * Wobble(Clamp01((t - 0.4f) / 0.45f), 1.5f));
  };
  // Idle repeats itself and Land leads back to it, but Jump names no state to follow.
  animator.AddState("Idle", {1.3f, idle, "Idle"})
      .AddState("Jump", {0.4f, [=](Pose& pose, float t) { squash(pose, 0.4f * Wobble(t, 1)); }})
      .AddState("Land",
                {0.6f, [=](Pose& pose, float t) { squash(pose, 0.35f * Wobble(t, 2)); }, "Idle"});
}

}  // namespace

// The board's ball, one unit across, with a face that stays as it is.
void AddBallModel(Node& model) {
  static const MeshPtr kSphere = Share(shapes::Sphere(0.5f, 24));
  AddModel(model, "Sphere", kSphere, Share(Material{.color = palette::kBlue, .gloss = 0.85f}));
  AddModel(model, "Face", BallDecalMesh(),
           Share(Material{.texture = Picture("World/BallFace").Decal(),
                          .unlit = true,
                          .blend = Blend::Transparent,
                          .order = 1}));
}

Node& AddPiece(Node& parent, std::string name, MeshPtr mesh, Vec3 position) {
  // One plain material for all pieces, whose colours are in their vertices. A change to it would
  // show on every piece, so a button that needs another look has to be given another material.
  static const MaterialPtr kPainted = Share(Material{});
  return AddModel(parent, std::move(name), std::move(mesh), kPainted, position).node();
}

ParticleEmitter& AddParty(Node& parent, Vec3 position) {
  static const MeshPtr kScrap = Share(shapes::Box({1, 0.6f, 0.15f}));
  Node& node = parent.AddChild("Party");
  node.SetLocalPosition(position);
  // The scraps fly up along -z, and gravity along +z pulls them back. Without drag, the fastest
  // would turn after 14 / 16, about 0.9 seconds. They keep their size for much of their life and
  // then shrink to nothing, so they don't vanish at full size.
  return node.Add<ParticleEmitter>(ParticleStyle{
      .burst = 26,
      .direction = {0, 0, -1},
      .spread = 38,
      .speed = {7, 14},
      .life = {0.9f, 1.4f},
      .size = {0.3f, 0.5f},
      .spin = {-500, 500},
      .gravity = {0, 0, 16},
      .drag = 1,
      .colors = {palette::kYellow, palette::kPink, palette::kBlue, palette::kGreen, kWhite},
      .colorOverLife = {kWhite},
      .sizeOverLife = {1, 1, 1, 0},
      .mesh = kScrap});
}

void BuildLevelButton(Node& node) {
  // The base is 1.19 wide in radius at its top and the cap 1.03, which leaves a cream ring around
  // the cap.
  static const MeshPtr kBase = Share(Lying(
      {{kButtonRadius + 0.06f, 0}, {kButtonRadius + 0.04f, 0.2f}, {0, 0.2f}}, palette::kCream));
  static const MeshPtr kSolved = ButtonCap(Color::Hex(0x56CC50), Color::Hex(0x2F9A3A)),
                       kUnlocked = ButtonCap(Color::Hex(0xFFB52E), Color::Hex(0xE07F14)),
                       kLocked = ButtonCap(Color::Hex(0xECEAEC), Color::Hex(0xB0A8AE));
  auto& button = node.Add<LevelPickerButtonScript>();
  node.Add<PointerTarget>(kButtonRadius + 0.15f);
  AddPiece(node, "Base", kBase);
  Node& cap = AddPiece(node, "Cap", kLocked);
  button.buttonImage = cap.Get<MeshRenderer>();
  // The last two looks are the same grey cap, which is also the one that the button starts with.
  button.looks = {kSolved, kUnlocked, kLocked, kLocked};
  // Handed over as builders, so that no chest or basket is made here.
  button.chestTemplate = BuildChest;
  button.basketTemplate = BuildBasket;

  // A child of the cap, so the number moves along with it. It floats 0.02 above the face, as two
  // surfaces at one height would flicker.
  Node& label = cap.AddChild("Label");
  label.SetLocalPosition({0, -0.05f, -kButtonHeight - 0.02f});
  // Drawn out, as on a road, so that it reads upright from the tilted camera.
  label.SetScale({1, 1.15f, 1});
  button.levelLabel = &label.Add<WorldLabel>(
      Vec2(1.6f, 1.6f), TextStyle{.size = 1.15f, .wrap = false, .outlineColor = palette::kBrown});
}

void BuildScratchButton(Node& node) {
  static const MeshPtr kBase = Share(Lying(
      {{kButtonRadius + 0.36f, 0}, {kButtonRadius + 0.34f, 0.2f}, {0, 0.2f}}, palette::kYellow));
  static const MeshPtr kCap = ButtonCap(palette::kPink, Color::Hex(0xD9578F));
  static const MaterialPtr kPressed = Share(Material{.color = Color::Hex(0xC8C0C4)});
  auto& button = node.Add<ScratchPickerButtonScript>();
  // This button isn't made from a section's level list, so its level is set here. Tapped and
  // OpenChest use it.
  button.level_id = GameGlobals::scratchLevelID;
  node.Add<PointerTarget>(kButtonRadius + 0.3f);
  // Widened only along the ground. The height stays at kButtonHeight, which the chest on top is
  // placed by.
  AddPiece(node, "Base", kBase).SetScale({1.25f, 1.25f, 1});
  Node& cap = AddPiece(node, "Cap", kCap);
  cap.SetScale({1.25f, 1.25f, 1});
  button.buttonImage = cap.Get<MeshRenderer>();
  // Read after the cap has its renderer: it is the shared painted material, which PressChanged
  // puts back on release.
  button.normalMaterial = button.buttonImage->sharedMaterial();
  button.pressedMaterial = kPressed;

  // Hangs from the node and not from the cap, so it stays put while the cap sinks under a press.
  button.chest = node.AddChild("scratch-chest", BuildChest).Get<ChestScript>();
  button.chest->level = &button;
  // It is there to be opened every day.
  button.chest->locked = false;

  Node& label = node.AddChild("Label");
  label.SetLocalPosition({0, -2.1f, -0.4f});
  label.SetScale({1, 1.15f, 1});
  label
      .Add<WorldLabel>(
          Vec2(5, 1.2f),
          TextStyle{
              .size = 0.9f, .wrap = false, .outlineWidth = 0.12f, .outlineColor = palette::kBrown},
          kWhite)
      .SetText(LocalizationManager::GetLocalizedValue("Scratch Card", "Scratch Card"));
  // Hidden until ShowScratchButton finds that the section shows its levels, is unlocked and has
  // the scratch game switched on.
  node.SetActive(false);
}

void BuildProgressBall(Node& node) {
  auto& ball = node.Add<ProgressBallScript>();
  const Vec3 center{0, 0, -kBallSize / 2};
  // Towards the viewer, where it covers the number and leaves the button behind in sight.
  const Vec3 foot{0, -0.35f, -kButtonHeight};
  // Around the middle of the resting ball, half its size above the foot, and not around the node's
  // origin.
  node.Add<PointerTarget>(kBallSize / 2, foot + center);

  // It squashes about the point that it stands on.
  Node& body = node.AddChild("Body");
  body.SetLocalPosition(foot);
  AddBallStates(*(ball.animator = &body.Add<Animator>()));
  Node& model = body.AddChild("Model", AddBallModel);
  model.SetLocalPosition(center);
  // The turn is on the model inside the body, so the squash still works along the ground's upright
  // and not along the tilted ball.
  model.SetLocalRotation(FromEuler({-42, 0, 0}));
  // The model is one unit across, so this makes it kBallSize, and its underside just touches the
  // foot.
  model.SetScale(kBallSize);
}

}  // namespace scoopwell
