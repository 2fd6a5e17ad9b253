// The chest and the basket that hold a level's reward.
#include "core/math/qb_lerp.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "platform/ui/animator.h"
#include "platform/ui/pointer_target.h"
#include "screens/layouts/palette.h"
#include "screens/layouts/stock_animations.h"
#include "screens/world/chest_script.h"
#include "screens/world/templates/modeller.h"
#include "screens/world/templates/path_pieces.h"
#include "screens/world/templates/props.h"

namespace scoopwell {
namespace {

constexpr Color kGold = palette::kYellow;
constexpr Color kPlanks = Color::Hex(0xD9682F);
// Width, height and depth. Both lids hang from a hinge that is placed by these, the basket's too.
constexpr Vec3 kBody{1.7f, 0.95f, 0.9f};
constexpr float kLidOpenDegrees = 105;

MeshPtr ChestBody() {
  Modeller m;
  m.Box({}, kBody, kPlanks);
  // The bands are a little larger than the body, 0.04 at the front and at the back, so that they
  // show around it.
  for (const float x : {-0.6f, 0.6f})
    m.Box({x, 0, 0}, {0.24f, kBody.y + 0.01f, kBody.z + 0.08f}, kGold);
  m.Ball({0, kBody.y, 0}, {0.6f, 0.28f, 0.35f}, kGold);
  return Share(std::move(m.solids));
}

// Both lids are described from their hinge, at the back.
MeshPtr ChestLid() {
  Modeller m;
  // The lid is a whole cylinder lying on its side, half as thick in radius as the body is deep.
  // Closed, its lower half is sunk in the body and only the upper half shows as a vault.
  const float radius = kBody.z / 2;
  m.Stick({-kBody.x / 2 - 0.01f, 0, -radius}, {kBody.x / 2 + 0.01f, 0, -radius}, radius, kPlanks);
  m.Box({0, -0.06f, -radius}, {kBody.x + 0.1f, 0.14f, kBody.z + 0.1f}, kGold);
  for (const float x : {-0.6f, 0.6f}) {
    m.Stick({x - 0.13f, 0, -radius}, {x + 0.13f, 0, -radius}, radius + 0.05f, kGold);
  }
  m.Box({0, -0.25f, -kBody.z}, {0.36f, 0.45f, 0.16f}, kGold);
  return Share(std::move(m.solids));
}

MeshPtr BasketBody() {
  Modeller m;
  // Four rings, each 0.2 high and 0.05 wider than the one below. The lowest goes from 0.6 to 0.68
  // and the next starts at 0.65, so every ring leaves a small ledge, as wickerwork does.
  for (int i = 0; i < 4; ++i) {
    m.Taper({0, 0.2f * i, 0}, Vec2(0.6f, 0.68f) + 0.05f * i, 0.2f,
            i % 2 ? props::kWood : props::kBark);
  }
  return Share(std::move(m.solids));
}

MeshPtr BasketLid() {
  Modeller m;
  m.Ball({0, 0.3f, -kBody.z / 2}, 0.62f, Color::Hex(0xF9842C));
  m.Stick({-0.04f, 0.3f, -kBody.z / 2}, {0.04f, 0.3f, -kBody.z / 2}, 0.64f, palette::kBrown);
  return Share(std::move(m.solids));
}

void AddStates(ChestScript& chest, Node& lid) {
  const auto setLid = [&lid](float open) {
    lid.SetLocalRotation(FromEuler({open * kLidOpenDegrees, 0, 0}));
  };
  const auto idle = [=](Pose& pose, float t) {
    // Closes the lid again, as Open leaves it up.
    setLid(0);
    // The wobble takes the first third of the state, 0.8 of its 2.4 seconds, and the chest rests
    // for the remainder.
    pose.angles.y = 9 * Wobble(Clamp01(3 * t), 2);
  };
  const auto jump = [](Pose& pose, float t) { pose.offset.z = -0.8f * std::sin(t * kPi); };
  const auto shake = [](Pose& pose, float t) { pose.angles.z = 22 * Wobble(t, 4); };
  const auto open = [=](Pose& pose, float t) {
    setLid(QBLerp::EaseOutBounce(0.f, 1.f, t, 1));
    pose.scale = Vec3(1 + 0.35f * Wobble(t, 1.5f));
  };
  // Ends at a scale of 0.01, not 0, which would leave a transform that can't be inverted.
  const auto hide = [](Pose& pose, float t) { pose.scale = Vec3(1 - 0.99f * t * t); };
  // Idle and Jump name themselves as the state that follows, so they repeat until another is set.
  // Shake falls back to Idle, while Open and Hide name no state to follow.
  chest.animator->AddState("Idle", {2.4f, idle, "Idle"})
      .AddState("Stop", {})
      .AddState("Jump", {0.6f, jump, "Jump"})
      .AddState("Shake", {0.5f, shake, "Idle"})
      .AddState("Open", {0.5f, open, "", [&chest] { chest.Party(); }})
      .AddState("Hide", {0.3f, hide, "", [&chest] { chest.HideNow(); }});
}

void BuildContainer(Node& node, const MeshPtr& body, const MeshPtr& lid) {
  node.SetLocalPosition({0, 0.6f, -kButtonHeight});
  auto& chest = node.Add<ChestScript>();
  node.Add<PointerTarget>(0.85f, Vec3(0, 0, -0.6f));
  Node& model = AddPiece(node, "Model", body);
  // It leans back, to show the camera its front.
  model.SetLocalRotation(FromEuler({24, 0, 0}));
  // The animator sits on the model, so the states move the body and its lid, but not the tap
  // target or the party, which hang from the node.
  chest.animator = &model.Add<Animator>();
  chest.party = &AddParty(node, {0, 0, -1});
  // Needs chest.animator, which AddStates uses at once. The lid hangs from the body's upper back
  // edge.
  AddStates(chest, AddPiece(model, "Lid", lid, {0, kBody.z / 2, -kBody.y}));
}

}  // namespace

void BuildChest(Node& node) {
  static const MeshPtr kBodyMesh = ChestBody(), kLid = ChestLid();
  BuildContainer(node, kBodyMesh, kLid);
}

void BuildBasket(Node& node) {
  static const MeshPtr kBodyMesh = BasketBody(), kLid = BasketLid();
  BuildContainer(node, kBodyMesh, kLid);
}

}  // namespace scoopwell
