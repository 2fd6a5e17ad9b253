// The templates of what turns on an axle, and of what fastens other obstacles.

#include "core/layer_number.h"
#include "core/model/level_data.h"
#include "core/obstacles/obstacle_site.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "play/common/tags.h"
#include "play/obstacles/hinged/cross_script.h"
#include "play/obstacles/hinged/gear_script.h"
#include "play/obstacles/hinged/hinge_script.h"
#include "play/obstacles/hinged/nails_script.h"
#include "play/obstacles/hinged/peg_script.h"
#include "play/obstacles/machines/hum.h"
#include "play/templates/fire.h"
#include "play/templates/machine_parts.h"
#include "play/templates/machines.h"
#include "play/templates/surfaces.h"

namespace scoopwell {
namespace {

using namespace machine_parts;

// Both the mesh and the collider of a plank take this, so that what is seen and what is hit agree.
constexpr float kPlankThickness = 1.2f;
constexpr float kPlankDepth = 7.4f;
// Of a plank's front, from its obstacle's node. Fittings stand out from here to before the sand.
constexpr float kPlankFront = -kPlankDepth / 2;
// One unit before the planks, whose front lies at -3.7. Smaller z is nearer to the viewer.
constexpr float kFittingFront = -4.7f;

// Light enough for a ball to push open. Recorded solutions depend on these.
constexpr float kTrapdoorMass = 2;
constexpr float kDoorAngularDrag = 0.3f;

// The layers that any fastener can hold. Pegs add walls to it, hinges add other hinges, and nails
// use it as it is.
constexpr LayerMask kFastened =
    MaskOf(LayerNumber::Obstacle, LayerNumber::StoneBall, LayerNumber::Floater, LayerNumber::Spike,
           LayerNumber::Balloon);

// --- Shared pieces

// One unit long, with its middle at `middle` along x.
Node& AddPlank(Node& parent, std::string name, Color wood, float middle = 0) {
  static const Mesh kPlank = Plank(kPlankThickness, kPlankDepth);
  static const MeshPtr kCentred = Share(kPlank);
  // A centred plank shares one mesh, while any other gets a moved copy of its own. The collider is
  // moved by the same amount: a middle of -0.5 makes the plank run from -1 to 0, with its right
  // end on the node, and it keeps that end there when it is stretched.
  const MeshPtr mesh = middle == 0 ? kCentred : Share(kPlank.Placed({.position = {middle, 0, 0}}));
  Node& plank = AddModel(parent, std::move(name), mesh, surfaces::Wood(wood)).node();
  plank.SetTag(std::string(tags::kWood));
  plank.Add<BoxCollider>(Vec2(1, kPlankThickness)).SetOffset({middle, 0});
  return plank;
}

// Scale and grain have to change together, or a long plank would show its grain drawn out. Set a
// plank's scale through here.
void Stretch(Node& plank, Vec3 scale) {
  plank.SetScale(scale);
  TileAsPlank(*plank.Get<MeshRenderer>(), scale.x);
}

// The part common to the trapdoor, the seesaw and the wheels of planks, whose scripts all pass as
// a TrapDoorScript. The mass and the joint's anchors are left to the set-up steps where they
// depend on the record.
void MakeDoor(TrapDoorScript& script, Node& door) {
  script.door = door;
  script.floatsInWater = true;
  script.rigidBody = door.Add<RigidBody>();
  script.rigidBody->SetAngularDrag(kDoorAngularDrag);
  door.Add<HingeJoint>();
}

// For a model on a stretched plank: keeps it at its own size.
void Unstretch(Node& plank, std::string_view model) {
  // Undoes the scale on each axis: on a plank scaled by (8, 1, 1) the model gets (0.125, 1, 1). It
  // must follow Stretch, and has to be repeated if the plank is stretched again. The model's
  // position is not undone, and still counts in plank lengths.
  plank.Find(model)->SetScale(1.f / plank.scale());
}

Node& AddGear(ObstacleScript& script, float front) {
  static const MeshPtr kGear = Share(Slab(GearOutline(9, 1.75f, 0.45f), 0, 0.45f)
                                         .Append(Rod(0.55f, -0.2f, 0.1f), {.color = kSlate}));
  // Hung from the obstacle's node and not from the door, so the door's turning does not carry it
  // along. The teeth start at `front`, and the hub stands 0.2 before them.
  Node& gear =
      AddModel(script.node(), "Gear", kGear, surfaces::Plastic(kYellow), {0, 0, front}).node();
  gear.Add<GearScript>(script);
  Hum::AddTo(gear, "Motor", 0.25f);
  return gear;
}

// Returned as a plain mesh and not yet shared, so that a caller can append to it, as the cross
// does.
Mesh Axle(Color color, float front) {
  return Mesh()
      .Append(Rod(0.8f, front, 3), {.color = color})
      .Append(Rivet(0.38f, front), {.color = kCream});
}

// --- Trapdoor

void BuildTrapdoor(Node& node) {
  static const MeshPtr kAxle = Share(Axle(kSlate, kFittingFront + 0.4f));
  static const MeshPtr kStrap = Share(
      Mesh()
          .Append(Slab(shapes::RoundCorners(
                           {{0, -0.6f}, {0, 0.6f}, {-3, 0.3f}, {-3.7f, 0}, {-3, -0.3f}}, 0.2f),
                       kPlankFront - 0.2f, kPlankFront + 0.2f),
                  {.color = kSlate})
          .Append(Rivet(0.2f, kPlankFront - 0.2f), {.position = {-1.5f, 0, 0}, .color = kCream})
          .Append(Rivet(0.17f, kPlankFront - 0.2f), {.position = {-2.6f, 0, 0}, .color = kCream}));
  node.SetLayer(LayerNumber::Obstacle);
  // The hinge is at the right end of the plank, so that end is put on the node's origin.
  Node& door = AddPlank(node, "Door", surfaces::kWalnut, -0.5f);
  MakeDoor(node.Add<TrapDoorScript>(), door);
  door.Get<RigidBody>()->SetMass(kTrapdoorMass);
  // The strap is the door's child and swings with it. The axle belongs to the obstacle's node and
  // stays put.
  AddModel(door, "Strap", kStrap, surfaces::Plastic());
  AddModel(node, "Axle", kAxle, surfaces::Plastic());
  // Last, because it looks for colliders and the door's must be there already. The same holds for
  // the other builders here.
  MakeFlamable(node).fuel = &door;
}

void SetUpTrapdoor(const ObstacleSite& site) {
  const Obstacle& record = site.record;
  // The record gives the middle of the plank, but the door turns about its end. With a middle of
  // (10, 5), no rotation and a length of 8, the node goes to (14, 5), and the door, which reaches
  // back from there, again has its middle at (10, 5).
  const Vec2 hingeEnd = record.pos + Direction(record.rotation) * (record.length / 2);
  site.object.SetPosition2D(hingeEnd);
  Node& door = *static_cast<TrapDoorScript&>(site.script).door;
  Stretch(door, {record.length, 1, 1});
  Unstretch(door, "Strap");
  // The joint's other side is the world, so this is a place in the level and must match the node's
  // new position.
  door.Get<HingeJoint>()->SetConnectedAnchor(hingeEnd);
}

// --- Seesaw

void BuildSeeSaw(Node& node) {
  static const MeshPtr kTrestle =
      Share(Mesh()
                .Append(Slab(shapes::RoundCorners({{0, 1.2f}, {-1.6f, -1.7f}, {1.6f, -1.7f}}, 0.7f),
                             kFittingFront + 0.4f, kPlankFront),
                        {.color = kTeal})
                .Append(Rivet(0.38f, kFittingFront + 0.4f), {.color = kCream}));
  // Slightly thicker and deeper than the plank, so that its faces cover the wood instead of
  // flickering against it.
  static const MeshPtr kSeat =
      Share(shapes::RoundedBox({1.3f, kPlankThickness + 0.08f, kPlankDepth + 0.1f}, 0.25f));
  node.SetLayer(LayerNumber::Obstacle);
  auto& script = node.Add<SeeSawScript>();
  MakeDoor(script, AddPlank(node, "Door", surfaces::kPine));
  const MaterialPtr paint = surfaces::Plastic(kTeal);
  // SetUpSeeSaw finds the seats and the trestle by these names.
  AddModel(*script.door, "Left", kSeat, paint);
  AddModel(*script.door, "Right", kSeat, paint);
  AddModel(node, "Trestle", kTrestle, surfaces::Plastic());
  script.gear = &AddGear(script, kFittingFront - 0.1f);
  MakeFlamable(node).fuel = script.door;
}

void SetUpSeeSaw(const ObstacleSite& site) {
  const auto& script = static_cast<SeeSawScript&>(site.script);
  const Obstacle& record = site.record;
  // The offset runs from 0 to 1 along the plank, and the pivot is counted from its middle, still
  // in plank lengths. An offset of 0.25 on a plank of 12 gives -0.25. The door is then moved by
  // +3, which brings the pivot, 3 to the left of its middle, onto the obstacle's node.
  const float pivot = record.offset - 0.5f;
  Node& door = *script.door;
  Stretch(door, {record.length, 1, 1});
  door.SetLocalPosition({-pivot * record.length, 0, 0});
  for (const auto& [seat, side] : {std::pair{"Left", -1}, std::pair{"Right", 1}}) {
    Unstretch(door, seat);
    // In plank lengths, since the plank's scale applies to it. On a plank of 12 this is 0.45, or
    // 5.4 units from the middle, and the seat, 1.3 wide, ends at 6.05, just past the plank's end
    // at 6.
    door.Find(seat)->SetLocalPosition({side * (0.5f - 0.6f / record.length), 0, 0});
  }
  script.rigidBody->SetMass(record.mass);
  // This anchor is in the plank's own unit space and so takes the bare pivot, while the connected
  // one is a place in the level.
  door.Get<HingeJoint>()->SetAnchor({pivot, 0});
  door.Get<HingeJoint>()->SetConnectedAnchor(record.pos);
  // A world angle, unlike SetLocalAngle: the trestle stands upright however the seesaw is turned.
  site.object.Find("Trestle")->SetAngle(0);
}

// --- Cross and cog. The planks are the door's first children.

constexpr int kCrossPlanks = 2;
// Each count serves both the builder and the set-up step, which must agree on how many children
// are planks.
constexpr int kCogPlanks = 4;
// These two stand deeper than the other kinds.
constexpr float kWheelFront = kFittingFront - 0.3f;

CrossScript& AddWheelOfPlanks(Node& node, int planks, Color wood) {
  node.SetLayer(LayerNumber::Obstacle);
  auto& script = node.Add<CrossScript>();
  MakeDoor(script, node.AddChild("Door"));
  // Planks cross at their middles, so half a turn is shared out among them: two stand at 0 and 90
  // degrees, four at 0, 45, 90 and 135, which shows eight spokes. They must be added before
  // anything else on the door, because FitWheelOfPlanks takes them by index.
  for (int i = 0; i < planks; ++i) {
    AddPlank(*script.door, "Plank", wood).SetLocalAngle(180.f * i / planks);
  }
  script.gear = &AddGear(script, kWheelFront - 0.4f);
  return script;
}

void FitWheelOfPlanks(const ObstacleSite& site, int planks, Vec3 plankScale) {
  const auto& script = static_cast<CrossScript&>(site.script);
  // Stretches the planks and not the door, whose scale would also distort the hub and skew the
  // planks that lie at an angle.
  for (int i = 0; i < planks; ++i) Stretch(script.door->child(i), plankScale);
  script.rigidBody->SetMass(site.record.mass);
  script.door->Get<HingeJoint>()->SetConnectedAnchor(site.record.pos);
}

void BuildCross(Node& node) {
  // The red plate behind the rivet is a square turned by 45 degrees. It reaches 0.2 into the
  // planks, so that no gap shows between them.
  static const MeshPtr kHub = Share(Axle(kRed, kWheelFront)
                                        .Append(Slab(shapes::RoundedRectangle({2.2f, 2.2f}, 0.4f),
                                                     kWheelFront + 0.3f, kPlankFront + 0.2f),
                                                {.euler = {0, 0, 45}, .color = kRed}));
  Node& door = *AddWheelOfPlanks(node, kCrossPlanks, surfaces::kPine).door;
  AddModel(door, "Hub", kHub, surfaces::Plastic());
  MakeFlamable(node).fuel = &door;
}

void SetUpCross(const ObstacleSite& site) {
  FitWheelOfPlanks(site, kCrossPlanks, {site.record.length, 1, 1});
}

void BuildCog(Node& node) {
  // The thin spokes are brought forward, so that they show in their narrow slots.
  constexpr float kSpokeDepth = -2.9f;
  // Made one unit across, because SetUpCog scales it with the wheel. The discs have no bevel,
  // which that scale would stretch.
  static const MeshPtr kHub =
      Share(Mesh()
                .Append(Slab(shapes::Circle(0.5f), kWheelFront + 0.3f, 0, 0), {.color = kSlate})
                .Append(Slab(shapes::Circle(0.36f), kWheelFront + 0.15f, -4, 0),
                        {.color = surfaces::kSteel})
                .Append(Slab(shapes::Circle(0.14f, 6), kWheelFront, -4, 0), {.color = kSlate}));
  Node& door = *AddWheelOfPlanks(node, kCogPlanks, surfaces::kWalnut).door;
  // Runs while the spokes are the door's only children. Were the hub added earlier, it would be
  // moved forward too.
  for (Node* spoke : door.children()) spoke->SetLocalPosition({0, 0, kSpokeDepth});
  Node& hub = AddModel(door, "Hub", kHub, surfaces::Plastic()).node();
  hub.SetTag(std::string(tags::kWood));
  // On the hub's own node, so that it grows with the hub in SetUpCog.
  hub.Add<CircleCollider>();
  MakeFlamable(node).fuel = &door;
}

void SetUpCog(const ObstacleSite& site) {
  const float length = site.record.length;
  // The spokes become 0.84 thick and 3.7 deep, so with their middle at -2.9 their front is at
  // -4.75. The hub below takes 0.4 of the length: on a cog of 10 it is 4 across, with its depth
  // unchanged.
  FitWheelOfPlanks(site, kCogPlanks, {length, 0.7f, 0.5f});
  static_cast<CrossScript&>(site.script)
      .door->Find("Hub")
      ->SetScale({0.4f * length, 0.4f * length, 1});
}

// --- Fasteners

void BuildPeg(Node& node) {
  constexpr float kRadius = 0.75f;
  // The darker shade of the post is part of the mesh and the cap is left pale. The wall's tint is
  // put on the material in SetUpPeg, and so colours both.
  static const MeshPtr kPost = Share(Rod(kRadius, kFittingFront + 0.2f, 3)
                                         .Placed({.color = kWhite.Shaded(0.55f)})
                                         .Append(Rod(0.5f, kFittingFront + 0.1f, 0)));
  static const MeshPtr kBearing =
      Share(shapes::Torus(kRadius, 0.2f, 24)
                .Placed({.position = {0, 0, kFittingFront + 0.35f}, .euler = shapes::kFacingViewer})
                .Append(Rivet(0.35f, kFittingFront + 0.2f)));
  node.SetLayer(LayerNumber::Hinge);
  node.SetTag(std::string(tags::kWall));
  auto& script = node.Add<PegScript>();
  node.Add<MeshRenderer>(kPost, surfaces::Plastic());
  script.collider = &node.Add<CircleCollider>(kRadius);
  script.hingeLayerMask = kFastened | MaskOf(LayerNumber::Wall);
  script.hingeMesh = &AddModel(node, "Bearing", kBearing, surfaces::Metal(kWhite)).node();
  // Hidden at first. The script holds the pointer by which it can be shown.
  script.hingeMesh->SetActive(false);
  script.gear = &AddGear(script, kFittingFront - 0.3f);
}

void SetUpPeg(const ObstacleSite& site) {
  site.object.Get<MeshRenderer>()->sharedMaterial()->color = WallTint();
  // The bounce comes from the site's physics settings, which a builder does not see, so the
  // collider gets its material here.
  site.object.Get<Collider>()->SetMaterial(
      {.friction = 0.2f, .bounciness = site.physicsSettings().pegBounciess});
}

// Steel is fixed to the world, and brass moves with what it holds.
template <typename Fastener>
Fastener& AddFastener(Node& node, float radius, LayerMask fastens) {
  // Fastener can be any script with these four members. The models start in the fixed material,
  // and the script is given both so that it can change from one to the other.
  node.SetLayer(LayerNumber::Hinge);
  node.SetTag(std::string(tags::kHinge));
  auto& script = node.Add<Fastener>();
  script.thisCollider = &node.Add<CircleCollider>(radius);
  script.hingeLayerMask = fastens;
  script.fixedMaterial = surfaces::Metal(kSlate.Shaded(1.4f));
  script.movingMaterial = surfaces::Metal(surfaces::kGold);
  return script;
}

void BuildHinge(Node& node) {
  static const MeshPtr kKnuckle =
      Share(Slab(shapes::Circle(0.85f, 6), -0.35f, 0.3f, 0.15f)
                .Append(Rod(0.45f, -0.55f, 5), {.color = kWhite.Shaded(0.6f)}));
  // Runs from 0 to 1 along x, so that scaling it by a distance stretches it outwards from the
  // knuckle while its near end stays in place.
  static const MeshPtr kArm =
      Share(shapes::Box({1, 0.55f, 0.3f}).Placed({.position = {0.5f, 0, 0}}));
  // The mask takes in the layer that this node itself is on, so hinges can be joined to each
  // other.
  auto& script = AddFastener<HingeScript>(node, 0.6f, kFastened | MaskOf(LayerNumber::Hinge));
  node.Add<RigidBody>(BodyType::Kinematic);
  script.knuckle =
      &AddModel(node, "Knuckle", kKnuckle, script.fixedMaterial, {0, 0, kFittingFront});
  // One model for every arm that the script has room for, made in advance and hidden.
  for (HingeScript::Arm& arm : script.arms) {
    arm.model = &AddModel(node, "Arm", kArm, script.fixedMaterial, {0, 0, kFittingFront + 0.1f});
    arm.model->node().SetActive(false);
  }
}

void BuildNails(Node& node) {
  static const MeshPtr kNails = [] {
    Mesh nails;
    // Three nails a third of a turn apart, 0.45 from the middle, merged into one mesh that all
    // such obstacles share. The head and shaft of a nail use the same placement.
    for (float angle : {90.f, 210.f, 330.f}) {
      const MeshPlacement place{.position = {Direction(angle) * 0.45f, 0}};
      nails.Append(Rivet(0.36f, kFittingFront), place).Append(Rod(0.14f, kFittingFront, 2), place);
    }
    return Share(std::move(nails));
  }();
  auto& script = AddFastener<NailsScript>(node, 0.6f, kFastened);
  script.model = &node.Add<MeshRenderer>(kNails, script.fixedMaterial);
}

}  // namespace

void RegisterHingedTemplates() {
  RegisterObstacle(ObstacleType::Trapdoor, BuildTrapdoor, SetUpTrapdoor);
  RegisterObstacle(ObstacleType::SeeSaw, BuildSeeSaw, SetUpSeeSaw);
  RegisterObstacle(ObstacleType::Cross, BuildCross, SetUpCross);
  RegisterObstacle(ObstacleType::Cog, BuildCog, SetUpCog);
  RegisterObstacle(ObstacleType::Peg, BuildPeg, SetUpPeg);
  // Hinges and nails have no set-up step, as their builders need nothing from the record.
  RegisterObstacle(ObstacleType::Hinge, BuildHinge);
  RegisterObstacle(ObstacleType::Nails, BuildNails);
}

}  // namespace scoopwell
