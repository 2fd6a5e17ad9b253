/*
 * Builds the bumper, the conveyor belt and the sledgehammer, and registers them as obstacles. A
 * builder makes the models, bodies and colliders at a standard size and hands pointers to them to
 * the machine's script. The set-up steps of the bumper and the hammer then fit these to the length
 * in the record, undoing or avoiding the stretch on parts that must keep their shape. The belt has
 * no such step. Meshes are static and shared by all machines of a kind, so they must not be
 * changed for one of them.
 */
#include "play/templates/machines.h"

#include <algorithm>

#include "core/layer_number.h"
#include "core/obstacles/obstacle_site.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/shapes.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "play/common/tags.h"
#include "play/obstacles/machines/belt_script.h"
#include "play/obstacles/machines/bumper_script.h"
#include "play/obstacles/machines/hum.h"
#include "play/obstacles/machines/sledge_hammer_head_script.h"
#include "play/obstacles/machines/sledge_hammer_script.h"
#include "play/templates/machine_parts.h"
#include "play/templates/surfaces.h"

namespace scoopwell {
namespace {

using namespace machine_parts;

// --- Bumper

constexpr float kBumperDepth = 5;

// `whole` is the plate at its shortest. The other three are cut from it, so that a longer plate
// can be put together with unstretched ends.
struct PlateMeshes {
  MeshPtr whole, left, right, middle;
};

// An end piece lies inwards of its node, and is half a short bumper long.
PlateMeshes MakePlateMeshes(float bottom, float top, float rounding) {
  constexpr float kHalf = BumperScript::kModelLength / 2;
  const Mesh whole = shapes::RoundedBox({2 * kHalf - 0.3f, top - bottom, kBumperDepth}, rounding)
                         .Placed({.position = {0, (top + bottom) / 2, 0}});
  // Cuts by pressing all points beyond the range onto its edge, which leaves a flat end there, and
  // then shifts the piece. The left one keeps the points from -kHalf to 0 and moves them by kHalf,
  // so it starts at its node and reaches inwards. The middle is one unit long, ready to be
  // stretched.
  const auto squeezed = [&](float from, float to, float shift) {
    Mesh piece = whole;
    for (Vec3& point : piece.positions) point.x = std::clamp(point.x, from, to) + shift;
    return Share(std::move(piece));
  };
  return {Share(whole), squeezed(-kHalf, 0, kHalf), squeezed(0, kHalf, -kHalf),
          squeezed(-0.5f, 0.5f, 0)};
}

BumperScript::Plate AddPlate(Node& node, std::string name, const PlateMeshes& meshes, Color color) {
  constexpr float kHalf = BumperScript::kModelLength / 2;
  const MaterialPtr paint = surfaces::Plastic(color);
  // The pieces are children of the whole plate and move with it. They share its paint and start
  // hidden, with the end pieces' nodes at the ends of the shortest plate.
  MeshRenderer& whole = AddModel(node, std::move(name), meshes.whole, paint);
  const auto addHidden = [&](std::string piece, MeshPtr mesh, float x) {
    MeshRenderer& model =
        AddModel(whole.node(), std::move(piece), std::move(mesh), paint, {x, 0, 0});
    model.node().SetActive(false);
    return &model;
  };
  return {&whole, addHidden("Left", meshes.left, -kHalf), addHidden("Right", meshes.right, kHalf),
          addHidden("Middle", meshes.middle, 0)};
}

// One unit high. Its wire is flat, and turns round when the spring is stretched.
Mesh SpringMesh() {
  constexpr float kTurns = 3, kStretch = 2.5f;
  constexpr int kSteps = 70;
  std::vector<Vec3> coil;
  for (int i = 0; i <= kSteps; ++i) {
    // The coil is laid out 2.5 high with a round wire and then squashed to 1, so the wire is round
    // again at a scale of 2.5. The loop includes its last step, so that the three turns end
    // exactly at the top.
    const float share = static_cast<float>(i) / kSteps;
    const Vec2 round = Direction(360 * kTurns * share);
    coil.emplace_back(1.7f * round.x, share * kStretch, 2.3f * round.y);
  }
  return shapes::Tube(coil, 0.2f, 8).Placed({.scale = {1, 1 / kStretch, 1}});
}

void BuildBumper(Node& node) {
  static const PlateMeshes kTop = MakePlateMeshes(-0.2f, 0.4f, 0.28f);
  static const PlateMeshes kBottom = MakePlateMeshes(-0.45f, -0.02f, 0.15f);
  static const MeshPtr kSpring = Share(SpringMesh());
  static const std::vector<Vec2> kArrow{{0, 0.75f},     {-0.65f, 0}, {-0.24f, 0}, {-0.24f, -0.6f},
                                        {0.24f, -0.6f}, {0.24f, 0},  {0.65f, 0}};
  static const MeshPtr kBadge =
      Share(Mesh()
                .Append(Rod(1, -0.3f, 0), {.color = kRed})
                .Append(Slab(kArrow, -0.4f, 0, 0.03f), {.color = kCream}));
  node.SetLayer(LayerNumber::Bumper);
  node.SetTag(std::string(tags::kBumper));
  node.Add<ObstacleScript>();
  BumperScript& script = node.Add<BumperScript>();
  // Kinematic, so that balls cannot push the bumper away.
  script.rb = &node.Add<RigidBody>(BodyType::Kinematic);
  script.audioSource = &node.Add<AudioSource>(AudioClip("Bumper"));
  script.bumper = AddPlate(node, "Top", kTop, kRed);
  // On the top plate, so that it rides along. SetUpBumper finds it by the path of these two names.
  AddModel(script.bumper.whole->node(), "Arrow", kBadge, surfaces::Plastic(),
           {0, 0.1f, -kBumperDepth / 2});
  script.bottom = AddPlate(node, "Bottom", kBottom, kSlate);
  script.spring = &AddModel(node, "Spring", kSpring, surfaces::Plastic(kYellow));

  // The tag is repeated on each part, because the colliders sit there and not on the tagged root.
  const auto addBox = [](MeshRenderer& part) {
    part.node().SetTag(std::string(tags::kBumper));
    return &part.node().Add<BoxCollider>();
  };
  script.bumperCollider = addBox(*script.bumper.whole);
  script.bottomCollider = addBox(*script.bottom.whole);
  script.springCollider = addBox(*script.spring);
  // The spring's mesh stands on its node, from 0 to 1, so its box is raised by half.
  script.springCollider->SetOffset({0, 0.5f});
  script.bumper.whole->node().Add<BumperTrigger>(script);
}

void SetUpBumper(const ObstacleSite& site) {
  // A reference, so the clamped length is written back to the record and later readers see the
  // length that was built. The lower limit also keeps the scale from falling below 1.
  float& length = site.record.length;
  length = std::clamp(length, BumperScript::kModelLength, BumperScript::kLongest);
  site.object.SetScale({length / BumperScript::kModelLength, 1, 1});
  // Cancels the stretch for the badge: a bumper at twice the model's length has a scale of (2, 1,
  // 1), and the arrow gets (0.5, 1, 1) and stays round.
  site.object.Find("Top/Arrow")->SetScale(1.f / site.object.scale());
}

// --- Belt

// The belt is stretched to nine times this depth.
constexpr float kBeltFront = -0.03f;
// With the front this makes 0.75, or 6.75 once stretched.
constexpr float kBeltBack = 0.72f;
constexpr Color kRubber = Color::Hex(0x414859);

// An arrow in the upper half, for the side; a rib in the lower, for the tread.
Color BeltAt(Vec2 uv) {
  if (uv.y < 0.5f) return uv.x < 0.3f ? kRubber.Shaded(1.6f) : kRubber;
  // Runs from 0 on the arrow's centre line to 1 at the edges of the upper half.
  const float offMiddle = std::abs(uv.y - 0.75f) * 4;
  // At most 1 inside the arrow. Its middle leans back from u = 0.68 as the distance from the
  // centre line grows, which makes a chevron pointing along u. The second term cuts the arms off
  // at 0.68, so at the very edge the value is about 1.47, plain rubber. The blend from 0.9 to 1.1
  // softens the outline.
  const float offArrow =
      std::max(std::abs(uv.x - 0.68f + 0.5f * offMiddle) / 0.17f, offMiddle / 0.68f);
  return Mix(kYellow, kRubber, glm::smoothstep(0.9f, 1.1f, offArrow));
}

Mesh BeltMesh() {
  Mesh mesh = shapes::Box({1, 1, kBeltBack - kBeltFront})
                  .Placed({.position = {0, 0, (kBeltFront + kBeltBack) / 2}});
  for (std::size_t i = 0; i < mesh.positions.size(); ++i) {
    const Vec3 point = mesh.positions[i];
    // Faces towards the viewer take the arrow half of the picture. Dividing by 2.05 and not 2
    // keeps v between about 0.506 and 0.994, so that filtering does not draw in the tread. All
    // other faces use the one row at 0.25, in the middle of the ribs.
    mesh.uvs[i] = {point.x, mesh.normals[i].z < -0.5f ? 0.75f + point.y / 2.05f : 0.25f};
  }
  return mesh;
}

// The wheels' nodes stand well in front of the belt; `depth` brings the model back to its side.
Node& AddEndWheel(Node& node, float depth) {
  static const MeshPtr kWheel = [] {
    Mesh wheel = Mesh().Append(Rod(0.42f, -0.25f, 0.1f), {.color = kYellow});
    for (float angle : {0.f, 120.f, 240.f}) {
      wheel.Append(Rod(0.09f, -0.3f, 0),
                   {.position = {Direction(angle) * 0.23f, 0}, .color = kRubber});
    }
    return Share(std::move(wheel));
  }();
  Node& wheel = node.AddChild("EndWheel");
  // Puts the model 0.3 before the belt's side whatever the depth of its wheel's node, as long as
  // that node stands `depth` in front.
  AddModel(wheel, "Model", kWheel, surfaces::Plastic(), {0, 0, depth - 0.3f});
  return wheel;
}

// Given to the belt script as a template. It has no renderer and serves physics alone: a kinematic
// circle that loads cannot push away, with high friction to carry them.
void BuildSmallWheel(Node& node) {
  node.SetLayer(LayerNumber::Belt);
  node.SetTag(std::string(tags::kWall));
  node.Add<RigidBody>(BodyType::Kinematic);
  node.Add<CircleCollider>(1).SetMaterial({.friction = 4});
  node.Add<BeltGrip>();
}

void BuildBelt(Node& node) {
  static const MeshPtr kBelt = Share(BeltMesh());
  // Starts a hair in front of the belt's side, so that the two do not flicker where they overlap.
  static const MeshPtr kEnd = Share(Slab(shapes::Circle(0.5f), kBeltFront - 0.002f, kBeltBack, 0));
  static const TexturePtr kPattern =
      Texture::Generated([] { return Bitmap::Paint(64, 128, BeltAt); });
  node.SetLayer(LayerNumber::Belt);
  BeltScript& script = node.Add<BeltScript>();
  // The picture is painted once for all belts, but the material is new for each, so that changing
  // one belt's leaves the others alone.
  script.belt = &AddModel(node, "Belt", kBelt, Share(Material{.texture = kPattern}));
  const MaterialPtr rubber = Share(Material{.color = kRubber});
  script.beltHalf1 = &AddModel(node, "End", kEnd, rubber).node();
  script.beltHalf2 = &AddModel(node, "End", kEnd, rubber).node();
  script.wheel1 = &AddEndWheel(node, 4);
  script.wheel2 = &AddEndWheel(node, 3.5f);
  script.wheelPrefab = BuildSmallWheel;
  Hum::AddTo(node, "Motor", 0.25f);
}

// --- Sledgehammer

// Narrow enough to follow into the slot that it digs.
constexpr Vec2 kHeadSize{2, 5.2f};
// A sharp corner would land, and stop the head, before a slanting blow has come near enough to dig.
constexpr float kHeadRounding = 0.9f;
constexpr float kHeadMass = 8;
constexpr float kHandleThickness = 1.1f;
// The handle's node stands this far in front of the hammer's, and its models reach back from there.
constexpr float kHandleDepth = -3.5f;

ParticleEmitter& AddSparks(Node& head, float side) {
  Node& face = head.AddChild("Sparks");
  // `side` is -1 for the lower face of the head and 1 for the upper. The sparks fly the opposite
  // way, back past the head from the face that struck.
  face.SetLocalPosition({0, side * kHeadSize.y / 2, -0.5f});
  return face.Add<ParticleEmitter>(ParticleStyle{.radius = 0.7f,
                                                 .direction = {0, -side, 0},
                                                 .spread = 100,
                                                 .speed = {8, 18},
                                                 .life = {0.25f, 0.5f},
                                                 .size = {0.6f, 1.1f},
                                                 .gravity = {0, -30, 0},
                                                 .colors = {kYellow, kCream}});
}

RigidBody& AddStoneHead(Node& node, RigidBody& handle) {
  static const MeshPtr kStone = Share(shapes::RoundedBox({kHeadSize.x + 0.2f, kHeadSize.y, 5}, 0.7f)
                                          .ProjectUvs(Vec2(surfaces::kTileSize / 2)));
  static const MeshPtr kBand =
      Share(shapes::RoundedBox({kHeadSize.x + 0.4f, 1.4f, 5.2f}, 0.2f).Append(Rivet(0.35f, -2.6f)));
  Node& head = node.AddChild("StoneHead");
  head.SetTag(std::string(tags::kStone));
  head.SetLocalPosition({0, 0, kHandleDepth});
  AddModel(head, "Stone", kStone, surfaces::Stone(), {0, 0, 1.8f});
  AddModel(head, "Band", kBand, surfaces::Metal(kSlate), {0, 0, 1.8f});

  RigidBody& body = head.Add<RigidBody>();
  body.SetMass(kHeadMass);
  // The edge radius is added around the box, so the box is made smaller by it on all sides: 0.2 by
  // 3.4, which with 0.9 around it is again 2 by 5.2. The rounding has to stay under half the
  // head's width, or nothing would be left of the box.
  head.Add<BoxCollider>(kHeadSize - 2 * kHeadRounding).SetEdgeRadius(kHeadRounding);
  // The head is a body of its own, welded to the handle, and so needs the handle's body to exist
  // first.
  head.Add<FixedJoint>().SetConnectedBody(&handle);
  auto& script = head.Add<SledgeHammerHeadScript>();
  script.rigidBody = &body;
  script.ps1 = &AddSparks(head, -1);
  script.ps2 = &AddSparks(head, 1);
  script.audioSource = &head.Add<AudioSource>();
  script.audioClips = AudioClip::Variants("HitMetal", 3);
  return body;
}

void BuildSledgehammer(Node& node) {
  static const MeshPtr kHandle =
      Share(Plank(kHandleThickness, 4).Placed({.position = {0, 0, 1.7f}}));
  static const MeshPtr kPivot = Share(Mesh()
                                          .Append(Rod(1.5f, -4, 1), {.color = kSlate})
                                          .Append(Rivet(0.7f, -4), {.color = surfaces::kSteel}));
  node.SetLayer(LayerNumber::Obstacle);
  auto& script = node.Add<SledgeHammerScript>();
  // On the obstacle's node and not on the handle, so it stays still while the hammer turns.
  AddModel(node, "Pivot", kPivot, surfaces::Plastic());

  Node& door = AddModel(node, "Door", kHandle, surfaces::Wood(surfaces::kWalnut)).node();
  door.SetTag(std::string(tags::kWood));
  door.Add<BoxCollider>(Vec2(1, kHandleThickness));
  door.Add<HingeJoint>();
  script.door = &door;
  script.rigidBody = door.Add<RigidBody>();
  // A sibling of the handle and not its child. Stretching the handle to its length therefore
  // leaves the head's shape alone.
  script.stoneHead = &AddStoneHead(node, *script.rigidBody);
}

void SetUpSledgehammer(const ObstacleSite& site) {
  const auto& hammer = static_cast<SledgeHammerScript&>(site.script);
  const float length = site.record.length;
  Node& door = *hammer.door;
  door.SetScale({length, 1, 1});
  // The handle's mesh is centred, so half a length brings its near end to the obstacle's node and
  // its far end to the head. For a length of 12 the handle's middle is at 6 and the head at 12.
  door.SetLocalPosition({length / 2, 0, kHandleDepth});
  hammer.stoneHead->node().SetLocalPosition({length, 0, kHandleDepth});
  TileAsPlank(*door.Get<MeshRenderer>(), length);
  // The handle's mass alone. The head keeps its own, whatever the record says.
  hammer.rigidBody->SetMass(site.record.mass);
  HingeJoint& hinge = *door.Get<HingeJoint>();
  // The offset is counted from the near end and the anchor from the middle, both in handle
  // lengths: an offset of 0 gives -0.5, the end at the obstacle's node.
  hinge.SetAnchor({site.record.offset - 0.5f, 0});
  hinge.SetConnectedAnchor(site.record.pos);
}

}  // namespace

void RegisterMachineTemplates() {
  RegisterObstacle(ObstacleType::Bumper, BuildBumper, SetUpBumper);
  RegisterObstacle(ObstacleType::Belt, BuildBelt);
  RegisterObstacle(ObstacleType::Sledgehammer, BuildSledgehammer, SetUpSledgehammer);
}

}  // namespace scoopwell
