#include "play/templates/balls.h"

#include <algorithm>

#include "core/layer_number.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/cloth.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "platform/scene/templates.h"
#include "play/ball/ball_party_script.h"
#include "play/ball/ball_script.h"
#include "play/ball/face_script.h"
#include "play/ball/soap_script.h"
#include "play/common/surface_sounds.h"
#include "play/common/tags.h"
#include "play/debris/splitter_part.h"
#include "play/powers/power_container_script.h"
#include "play/templates/ball_looks.h"
#include "play/templates/face.h"
#include "play/templates/fire.h"

namespace scoopwell {
namespace {

// A ball is built one unit across and scaled to its size.
constexpr float kRadius = 0.5f;

// Recorded solutions depend on these.
constexpr float kMass = 1;
constexpr float kAngularDrag = 0.05f;
constexpr PhysicsMaterial kSurface{.friction = 0.4f, .bounciness = 0.1f};

// A little over the ball's, so that the straight cords between a net's knots clear it too.
constexpr float kNetClearance = 0.535f;

// Keeps markings and trimmings from going dull on the ball's shaded side.
constexpr Color kTrimmingGlow = Color::Hex(0x181818);

// The lower and the upper half are parts of their own, for the two tones of contrast mode.
MeshPtr InHalves(Mesh mesh) {
  const std::vector<int> indices = std::exchange(mesh.indices, {});
  for (bool upper : {false, true}) {
    if (upper) mesh.BeginPart();
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const int a = indices[i], b = indices[i + 1], c = indices[i + 2];
      const float height = mesh.positions[a].y + mesh.positions[b].y + mesh.positions[c].y;
      if ((height > 0) == upper) mesh.AddTriangle(a, b, c);
    }
  }
  return Share(std::move(mesh));
}

MeshPtr BallMesh(const MeshPtr& bulges) {
  static const Mesh kSphere = shapes::Sphere(kRadius, 32);
  static const MeshPtr kPlain = InHalves(kSphere);
  return bulges ? InHalves(Mesh(kSphere).Append(*bulges)) : kPlain;
}

void AddMarkings(Node& parent, const BallLook& look) {
  const Picture picture(look.markings);
  const Material markings{.texture = look.markingsDrift ? picture.Tile() : picture.Decal(),
                          .emission = kTrimmingGlow,
                          .blend = Blend::Transparent,
                          .order = kMarkingsOrder};
  Node& decal = AddModel(parent, "Markings", BallDecalMesh(), Share(markings)).node();
  if (look.markingsDrift) decal.Add<SoapScript>();
}

void AddLook(BallScript& ball, const BallLook& look) {
  ball.rotateObject = &ball.node().AddChild("Rotate");
  ball.scaleObject = &ball.rotateObject->AddChild("Scale");
  ball.innerRotateObject = &ball.scaleObject->AddChild("InnerRotate");
  Node& model = ball.innerRotateObject->AddChild("Model");
  ball.model = &model;
  model.Add<ClothCollider>(kNetClearance);
  ball.renderer = &AddModel(model, "Sphere", BallMesh(look.bulges),
                            Share(Material{.texture = look.pattern, .gloss = look.gloss}));

  if (look.hasShine) ball.shineObject = &AddShine(model);
  if (look.hasFace) {
    ball.face = model.AddChild("Face", BuildFace).Get<FaceScript>();
    ball.face->ball = &ball;
  }
  if (look.hasCarvedEyes) model.AddChild("Eyes", BuildCarvedEyes);
  ball.autoTurn = true;
  // A muzzle or an eye patch has to lean with the face.
  if (!look.markings.empty()) AddMarkings(ball.face ? ball.face->node() : model, look);
  if (look.trimmings) {
    AddModel(model, "Trimmings", look.trimmings,
             Share(Material{.emission = kTrimmingGlow, .gloss = look.gloss}));
  }
}

BallScript& AddBall(Node& node, const BallLook& look) {
  node.SetLayer(LayerNumber::Ball);
  node.SetTag(std::string(tags::kBall));
  BallScript& ball = node.Add<BallScript>();
  ball.rigidBody = &node.Add<RigidBody>();
  ball.rigidBody->SetMass(kMass);
  ball.rigidBody->SetAngularDrag(kAngularDrag);
  ball.collider = &node.Add<CircleCollider>(kRadius);
  ball.collider->SetMaterial(kSurface);
  ball.sounds = &SurfaceSounds::AddTo(node);
  ball.powerContainer = &node.Add<PowerContainerScript>(ball);
  AddLook(ball, look);
  MakeFlamable(node, &ball.renderer->node()).essential = true;
  return ball;
}

// In the mini-game no cup waits for a colour, so every ball is orange. Unlike the leather skin it
// is one of the game's own balls: glossy, with a shine and a face.
void BuildMiniGameBall(Node& node) {
  BallLook look = LookOf(Skin::Basketball);
  look.gloss = BallLook{}.gloss;
  look.hasFace = look.hasShine = true;
  BallScript& ball = AddBall(node, look);
  std::ranges::fill(ball.palette.ballColors, Color::Hex(0xF9842C));
}

// A curved piece of a ball's shell, facing the viewer.
MeshPtr ShardMesh() {
  static const MeshPtr kMesh = [] {
    std::vector<Vec2> profile = shapes::Arc({0, -0.62f}, 0.8f, 52, 90, 2);
    profile.insert(profile.begin(), {0, -0.16f});
    return Share(shapes::Lathe(profile, 5).Placed({.euler = shapes::kFacingViewer}));
  }();
  return kMesh;
}

void BuildBallParty(Node& node) {
  constexpr int kShards = 12;
  node.SetLayer(LayerNumber::Splitter);
  BallPartyScript& party = node.Add<BallPartyScript>();
  party.audioSource = &node.Add<AudioSource>();
  party.audioClips = AudioClip::Variants("BallBurst", 3);

  for (int i = 0; i < kShards; ++i) {
    // Spread evenly over the ball's disc, like the seeds of a sunflower.
    const Vec2 place = Direction(137.5f * i) * 0.7f * std::sqrt((i + 0.5f) / kShards);
    Node& shard = node.AddChild("Shard");
    shard.SetLocalPosition({place, -0.25f * (i % 3)});
    RigidBody& body = shard.Add<RigidBody>();
    body.SetMass(0.2f + 0.04f * (i % 4));
    body.SetAngularVelocity(i % 2 ? 420 : -300);
    MeshRenderer& model = AddModel(shard, "Model", ShardMesh(), nullptr);
    model.node().SetLocalRotation(FromEuler({50 * place.y, -50 * place.x, 40.f * i}));

    SplitterPart& part = shard.Add<SplitterPart>(body, model);
    part.srcSize = 0.6f + 0.08f * (i % 4);
    part.lifeTime = 1 + 0.05f * i;
    part.simulatedHitLayers = MaskOf(LayerNumber::Sand, LayerNumber::Wall, LayerNumber::Spike);
    part.sounds = &SurfaceSounds::AddTo(shard, /*rolls=*/false);
    part.sounds->draw = ClipDraw::Unseeded;
    party.parts.push_back(&part);
  }
}

}  // namespace

Node& AddShine(Node& model, bool overGlass) {
  const Material shine{.texture = Picture("Face/Shine").Decal(),
                       .unlit = true,
                       .blend = Blend::Transparent,
                       .order = overGlass ? 1 : kShineOrder};
  return AddModel(model, "Shine", BallDecalMesh(), Share(shine)).node();
}

void RegisterBallTemplates() {
  Templates& templates = Templates::Get();
  for (int number = 0; number < kSkinCount; ++number) {
    const auto skin = static_cast<Skin>(number);
    templates.Register(fmt::format("Balls/{}", SkinName(skin)),
                       [skin](Node& node) { AddBall(node, LookOf(skin)); });
  }
  templates.Register("Balls/BasketBall", BuildMiniGameBall);
  templates.Register("Face", BuildFace);
  templates.Register("BallParty", BuildBallParty);
}

}  // namespace scoopwell
