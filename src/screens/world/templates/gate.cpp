// The gate of a section: two towers, and between them two doors with a padlock.
#include "core/math/qb_lerp.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "platform/ui/animator.h"
#include "platform/ui/pointer_target.h"
#include "screens/layouts/palette.h"
#include "screens/layouts/stock_animations.h"
#include "screens/world/gate_script.h"
#include "screens/world/templates/modeller.h"
#include "screens/world/templates/path_pieces.h"
#include "screens/world/templates/props.h"

namespace scoopwell {
namespace {

constexpr float kDoorWidth = 1.7f;
// The towers' shafts are 0.7 in radius, so they reach in to 2.3 - 0.7 = 1.6 and cover the outer
// 0.1 of the doors, where the hinges are.
constexpr float kTowerX = kDoorWidth + 0.6f;
constexpr float kOpenDegrees = 66;

MeshPtr Towers() {
  Modeller m;
  // The threshold hides where the paths of two sections overlap.
  for (int i = -1; i <= 1; ++i) {
    // Planks 0.68 deep at a spacing of 0.72 leave gaps of 0.04, through which the lower, darker
    // box beneath them shows.
    m.Box({0, 0, 0.72f * i}, {2 * kDoorWidth, 0.14f, 0.68f}, props::kWood.Shaded(i ? 1.02f : 1.1f));
  }
  m.Box({}, {2 * kDoorWidth + 0.1f, 0.1f, 2.24f}, props::kBark);
  for (const float side : {-1.f, 1.f}) {
    // Moves the origin to the tower's foot, so both towers share the same measures.
    m.MoveTo({side * kTowerX, 0});
    m.Taper({}, {0.85f, 0.8f}, 0.4f, palette::kTan, 12);
    m.Taper({}, {0.7f, 0.62f}, 2.3f, props::kIvory, 12);
    m.Taper({0, 2.3f, 0}, {0.88f, 0}, 1.2f, palette::kRed, 12);
    m.Ball({0, 3.5f, 0}, 0.2f, palette::kYellow);
    m.Ball({0, 1.45f, -0.6f}, {0.18f, 0.3f, 0.1f}, palette::kBrown);
  }
  return Share(std::move(m.solids));
}

// The left one, from its hinge.
MeshPtr Door() {
  constexpr int kPlanks = 4;
  constexpr float kPlankWidth = kDoorWidth / kPlanks;
  Modeller m;
  for (int i = 0; i < kPlanks; ++i) {
    // The planks grow from the hinge to the free edge: 1.7, 1.87, 2.04 and 2.21 high. Closed, the
    // two doors rise to a peak in the middle.
    m.Box({(i + 0.5f) * kPlankWidth, 0.1f, 0}, {kPlankWidth - 0.04f, 1.7f + 0.17f * i, 0.22f},
          props::kWood.Shaded(i % 2 ? 1.1f : 1));
  }
  // The bars are 0.32 deep against the planks' 0.22, so they stand out by 0.05 on both faces.
  for (const float y : {0.4f, 1.3f})
    m.Box({kDoorWidth / 2, y, 0}, {kDoorWidth, 0.2f, 0.32f}, props::kBark);
  return Share(std::move(m.solids));
}

MeshPtr Padlock() {
  Modeller m;
  m.Add(shapes::Torus(0.33f, 0.1f, 12), {{0, 0.45f, 0}, {90, 0, 0}, Vec3(1), props::kIvory});
  m.Add(shapes::RoundedBox({1.1f, 0.9f, 0.35f}, 0.15f, 1),
        {.color = palette::kYellow.Shaded(1.15f)});
  m.Ball({0, 0, -0.17f}, {0.12f, 0.2f, 0.05f}, palette::kBrown);
  return Share(std::move(m.solids));
}

void AddStates(GateScript& gate, Node& left, Node& right, Node& padlock) {
  // The right door is a mirror image of the left, so it needs the opposite angle to swing the same
  // way.
  const auto swing = [&left, &right](float degrees) {
    left.SetLocalAngle(degrees);
    right.SetLocalAngle(-degrees);
  };
  const auto setOpen = [=, &padlock](float share) {
    swing(share * kOpenDegrees);
    // The padlock shows only while the doors are fully shut, and is gone as soon as they start to
    // part.
    padlock.SetActive(share == 0);
  };
  const auto shake = [=, &gate, &padlock](Pose&, float t) {
    // The Mirror flag is read on every frame of the shake, and turns the doors and the padlock the
    // other way round.
    const float wobble = Wobble(t, 3) * (gate.animator->GetBool("Mirror") ? -1 : 1);
    swing(9 * wobble);
    padlock.SetLocalRotation(FromEuler({0, 35 * wobble, 0}));
  };
  const auto open = [=](Pose&, float t) { setOpen(QBLerp::EaseOutBounce(0.f, 1.f, t, 1)); };
  // Idle and Opened take no time and just hold the doors shut or open. Shake returns to Idle, and
  // Open goes on to Opened, so the doors stay where the swing has left them.
  gate.animator->AddState("Idle", {0, [=](Pose&, float) { setOpen(0); }})
      .AddState("Opened", {0, [=](Pose&, float) { setOpen(1); }})
      .AddState("Shake", {0.6f, shake, "Idle"})
      .AddState("Open", {0.9f, open, "Opened", [&gate] { gate.Party(); }});
}

}  // namespace

void BuildGate(Node& node) {
  static const MeshPtr kTowers = Towers(), kDoor = Door(), kPadlock = Padlock();
  auto& gate = node.Add<GateScript>();
  // The target spans the doors, 3.4 wide, and leaves the middle of each tower out.
  node.Add<PointerTarget>(Vec3(2 * kDoorWidth, 0.6f, 2), Vec3(0, 0, -1));
  gate.animator = &node.Add<Animator>();
  gate.partyL = &AddParty(node, {-kTowerX, 0, -3.5f});
  gate.partyR = &AddParty(node, {kTowerX, 0, -3.5f});
  gate.partyLock = &AddParty(node, {0, -0.4f, -1.2f});

  AddPiece(node, "Towers", kTowers);
  Node& left = AddPiece(node, "LeftDoor", kDoor, {-kDoorWidth, 0, 0});
  Node& right = AddPiece(node, "RightDoor", kDoor, {kDoorWidth, 0, 0});
  // Mirrored, the door reaches from its hinge at 1.7 back to the middle, where it meets the left
  // one.
  right.SetScale({-1, 1, 1});
  // Comes after gate.animator is set, because AddStates adds the states to it at once.
  AddStates(gate, left, right, AddPiece(node, "Padlock", kPadlock, {0, -0.35f, -1.1f}));
}

}  // namespace scoopwell
