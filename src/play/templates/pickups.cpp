/*
 * Builds the coins and stars that balls collect. Both are triggers with a swaying gilt model from
 * AddTreasure, whose colours come from the parts of the mesh. A coin node is built with the models
 * of all three kinds, and SetUpCoin later hands its script the record's power. A star needs
 * nothing from its record beyond what is common to obstacles, so it has a builder only.
 */
#include "play/templates/pickups.h"

#include "core/layer_number.h"
#include "core/math/qb_math.h"
#include "core/obstacles/obstacle_site.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_emitter.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "platform/ui/animator.h"
#include "play/common/tags.h"
#include "play/obstacles/obstacle_script.h"
#include "play/obstacles/pickups/coin_script.h"
#include "play/templates/surfaces.h"

namespace scoopwell {
namespace {

// The discs, the rim and the trigger follow this radius, but the emblems in BuildCoin have sizes
// of their own and must be changed with it.
constexpr float kCoinRadius = 1.2f;
constexpr float kStarRadius = 2.1f;
// At the mouth of its narrow hole, where it is seen from every angle.
constexpr float kCoinForward = -2.9f;

// Gold alone is lost against the sand.
constexpr Color kOutline = Color::Hex(0x7A4210);
constexpr Color kDeepGold = Color::Hex(0xF29D12);
constexpr Color kPaleGold = Color::Hex(0xFFEB8F);

// It turns from side to side, so that it glints.
Node& AddTreasure(Node& parent, std::string name, MeshPtr mesh, Vec3 position) {
  // No colour is set here, since each mesh brings its own: one gilt look serves gold, gems and
  // dark outline alike.
  const Material gilt{.emission = surfaces::kGold.Shaded(0.3f), .gloss = 0.85f, .metal = 0.25f};
  Node& node = AddModel(parent, std::move(name), std::move(mesh), Share(gilt), position).node();
  // As t goes from 0 to 1 the angle runs 0, 25, 0, -25 and back to 0, so the state can follow
  // itself without a jump.
  const auto sway = [](Pose& pose, float t) { pose.angles.y = 25 * QBMath::Sin(360 * t); };
  node.Add<Animator>().AddState("Idle", {.seconds = 2.6f, .animate = sway, .next = "Idle"});
  return node;
}

Mesh Emblem(float radius, int corners) {
  // With so few corners the cone is a pyramid, which passes for a cut stone: four sides for the
  // sapphire, six for the ruby.
  return shapes::Cone(radius, 0.4f, corners).Facet().Placed({.euler = shapes::kFacingViewer});
}

Mesh StarShape(float radius, float depth) {
  // Every measure is a share of the radius, so the star keeps its proportions at any size. A
  // radius of 0.8 puts the inner corners at 0.416 and rounds them by 0.16.
  const auto outline = shapes::RoundCorners(shapes::Star(5, radius, 0.52f * radius), 0.2f * radius);
  return shapes::Extrude(outline, depth, 0.09f * radius);
}

// Lower z is nearer the viewer. The dark disc sits behind at 0.1 and, with a radius of 1.4 against
// the gold disc's 1.1, shows as an outline; the emblem sits in front at -0.25.
MeshPtr CoinMesh(Color rim, const Mesh& emblem, Color emblemColor) {
  return Share(
      Mesh()
          .Append(shapes::Cylinder(kCoinRadius - 0.1f, 0.3f),
                  {.euler = shapes::kFacingViewer, .color = kDeepGold})
          .Append(shapes::Torus(kCoinRadius - 0.15f, 0.19f),
                  {.position = {0, 0, -0.05f}, .euler = shapes::kFacingViewer, .color = rim})
          .Append(shapes::Cylinder(kCoinRadius + 0.2f, 0.1f),
                  {.position = {0, 0, 0.1f}, .euler = shapes::kFacingViewer, .color = kOutline})
          .Append(emblem, {.position = {0, 0, -0.25f}, .color = emblemColor}));
}

void BuildCoin(Node& node) {
  // By `CoinType`: a star, a sapphire and a ruby.
  static const MeshPtr kCoins[] = {
      CoinMesh(surfaces::kGold, StarShape(0.8f, 0.3f), kPaleGold),
      CoinMesh(surfaces::kGold, Emblem(0.68f, 4), Color::Hex(0x2F8BFF)),
      CoinMesh(kPaleGold, Emblem(0.75f, 6), Color::Hex(0xF0234B))};
  // The layer that only balls meet.
  node.SetLayer(LayerNumber::Goal);
  node.SetTag(std::string(tags::kCoin));
  node.Add<CircleCollider>(kCoinRadius).SetTrigger(true);
  auto& coin = node.Add<CoinScript>();
  coin.obstacleScript = &node.Add<ObstacleScript>();
  coin.audioSource = &node.Add<AudioSource>(AudioClip("Coin"));
  // The parts go in by the order of kCoins, which is that of CoinType, so an index into coinParts
  // is a kind of coin. A new kind needs its mesh at the matching place.
  for (const MeshPtr& mesh : kCoins) {
    coin.coinParts.push_back(&AddTreasure(node, "Coin", mesh, {0, 0, kCoinForward}));
  }

  Node& sparkles = node.AddChild("Sparkles");
  // One unit nearer the viewer than the coin, at z -3.9, so the sparks are not hidden behind it.
  sparkles.SetLocalPosition({0, 0, kCoinForward - 1});
  coin.particleSystem =
      &sparkles.Add<ParticleEmitter>(ParticleStyle{.radius = 0.6f,
                                                   .speed = {6, 14},
                                                   .life = {0.4f, 0.8f},
                                                   .size = {0.8f, 1.6f},
                                                   .spin = {-200, 200},
                                                   .drag = 3.5f,
                                                   .colors = {kPaleGold, surfaces::kGold, kWhite},
                                                   .sizeOverLife = {1, 1, 0},
                                                   .picture = Picture("Effects/Spark")});
}

void SetUpCoin(const ObstacleSite& site) {
  site.object.Get<CoinScript>()->SetupCoin(site.record.power);
}

// It hangs in the middle of its hole, which is cut a little above its position.
void BuildStar(Node& node) {
  // The trigger and the model share this offset, so they stay together while the node itself keeps
  // the obstacle's position.
  constexpr Vec2 kMiddle{0, 0.5f};
  // Three stars are stacked from back to front, each smaller than the last: about 2.67, 2.42 and
  // 1.51 in radius. What sticks out of each makes the dark outline and the gold border round the
  // pale middle.
  static const MeshPtr kStar =
      Share(Mesh()
                .Append(StarShape(1.27f * kStarRadius, 0.5f),
                        {.position = {0, 0, 0.25f}, .color = kOutline})
                .Append(StarShape(1.15f * kStarRadius, 0.8f), {.color = surfaces::kGold})
                .Append(StarShape(0.72f * kStarRadius, 0.5f),
                        {.position = {0, 0, -0.35f}, .color = kPaleGold}));
  node.SetLayer(LayerNumber::Star);
  node.Add<ObstacleScript>();
  // The trigger's radius is 1.68, well inside the tips at about 2.67, so a ball that only brushes
  // a tip does not set it off.
  auto& trigger = node.Add<CircleCollider>(0.8f * kStarRadius);
  trigger.SetTrigger(true);
  trigger.SetOffset(kMiddle);
  AddTreasure(node, "Model", kStar, {kMiddle, 0});
}

}  // namespace

void RegisterPickupTemplates() {
  RegisterObstacle(ObstacleType::Coin, BuildCoin, SetUpCoin);
  RegisterObstacle(ObstacleType::Star, BuildStar);
}

}  // namespace scoopwell
