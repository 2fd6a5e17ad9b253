/*
 * Creates debris as child nodes and gives each piece its place, size, life and push. The three
 * `Init` methods differ in how they choose places: a disc, a box, or the face of the broken
 * object. All go through `AddPiece`, then start the piece through `SplitterPart::Init`, after
 * which it looks after itself. The spawner destroys its own node on a timer, which also removes
 * any piece still left.
 */
#include "play/debris/splitter_script.h"

#include <algorithm>
#include <cmath>

#include "core/game_globals.h"
#include "core/math/qb_lerp.h"
#include "core/math/qb_random.h"
#include "core/math/random_point_on_mesh.h"
#include "core/model/obstacle.h"
#include "platform/base/chance.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "play/debris/splitter_part.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {
namespace {

constexpr float kShortestLife = 1;
constexpr float kLongestLife = 2.5f;
constexpr float kMiddleDepth = 5;
constexpr float kDepthSpread = 4.5f;

constexpr float kSplintersPerUnit = 5;
constexpr float kSmallestSplinter = 0.4f;
constexpr float kLargestSplinter = 0.8f;
constexpr float kRubblePerArea = 2;
constexpr float kRubblePerLength = 1.2f;
constexpr float kRubbleMiddleDepth = 4.5f;
constexpr float kRubbleDepthSpread = 4;
// Half a board of ground would otherwise stall the game.
constexpr float kMostPieces = 400;

// Rounds up, so any positive wish gives at least one piece: 12.1 becomes 13, and 1000 becomes 400.
int PieceCount(float wanted) { return static_cast<int>(std::ceil(std::min(wanted, kMostPieces))); }

// What drives a piece at `place` away from `source`. It takes its share out of `force`.
Vec2 PushAt(Vec2 place, Vec2 source, Vec2& force) {
  constexpr float kOutwardPush = 5;
  constexpr float kGreatestFalloff = 20;
  const Vec2 away = place - source;
  // The squared distance, kept between 1 and 20. Within one unit of the source a piece leaves
  // `force` whole, and beyond about 4.5 units the divisor grows no further.
  const float falloff = std::clamp(glm::dot(away, away), 1.f, kGreatestFalloff);
  // `force` belongs to the caller's whole loop, so the cuts add up. Starting from 90, a piece 3
  // units away divides by 9 and gets 10; the next, 2 units away, divides by 4 and gets 2.5. Later
  // pieces fly mostly on the outward push.
  force /= falloff;
  return force + Normalized(away) * kOutwardPush / falloff;
}

// The face of a broken obstacle, in its own space.
Mesh FaceOf(const Node& object) {
  // The polygon is tried first. An object without one must have a box collider, because that is
  // used unchecked.
  if (const auto* outline = object.Get<PolygonCollider>())
    return shapes::Polygon(outline->points());
  return shapes::Quad(object.Get<BoxCollider>()->size());
}

}  // namespace

void SplitterScript::Init(int amount, float radius) {
  DestroyAfter(kLongestLife);
  const int count = static_cast<int>(std::ceil(GameGlobals::splitterNum * amount));
  for (int i = 0; i < count; ++i) {
    const float angle = QBRandom::value() * 360;
    // Easing out bends the even random value towards `radius`, so more lumps land near the rim
    // than near the middle. None starts closer than one unit.
    const float distance = QBLerp::EaseOutQuad(1.f, radius, QBRandom::value(), 1.f);
    const float depth = kMiddleDepth + QBRandom::Range(-kDepthSpread, kDepthSpread);
    const float life = QBRandom::Range(kShortestLife, kLongestLife);
    const float size = QBRandom::Range(GameGlobals::splitterMinSize, GameGlobals::splitterMaxSize);
    AddPiece({distance * Direction(angle), depth}, angle).Init(size, life, 0);
  }
}

void SplitterScript::InitIce(const Node& ice, Vec2 pos, Vec2 force) {
  DestroyAfter(kLongestLife);
  // Turned before any piece is added, so that the local offsets picked below fill the ice along
  // its own axes.
  node().SetRotation(ice.rotation());
  const Vec3 half = ice.scale() / 2.f;
  // The count follows the block's diagonal: a scale of 2 by 2 by 1 has length 3 and gives 15
  // splinters.
  const int count = PieceCount(kSplintersPerUnit * glm::length(ice.scale()));
  for (int i = 0; i < count; ++i) {
    const float angle = QBRandom::value() * 360;
    const float x = QBRandom::Range(-half.x, half.x);
    const float z = QBRandom::Range(-half.z, half.z);
    const float y = QBRandom::Range(-half.y, half.y);
    const float life = QBRandom::Range(kShortestLife, kLongestLife);
    SplitterPart& piece = AddPiece({x, y, z}, angle);
    piece.Init(QBRandom::Range(kSmallestSplinter, kLargestSplinter), life, 0);
    // Needs the finished node, because the push is measured between world positions while x, y and
    // z are local to the spawner.
    piece.body().AddForce(PushAt(XY(piece.node().position()), pos, force));
  }
}

void SplitterScript::InitMesh(const Node& object, Vec2 pos, Vec2 force) {
  const Mesh face = FaceOf(object);
  RandomPointOnMesh rMesh;
  // The unit scale measures the face in the object's own units; `ToWorld` below places the chosen
  // points.
  rMesh.CalcAreas(face, Vec3(1));
  // Read for polygons too, so every object passed in needs an `ObstacleScript` with its obstacle
  // set.
  const float length = object.Get<ObstacleScript>()->obstacle->length;
  // A polygon gets rubble by area, 2 per square unit, and a box by length: 10 units give 12 pieces
  // before `splitterNum` is applied.
  const float amount = object.Get<PolygonCollider>() ? std::ceil(kRubblePerArea * rMesh.totalArea())
                                                     : RoundToInt(length * kRubblePerLength);
  const int count = PieceCount(GameGlobals::splitterNum * amount);
  Chance& chance = Chance::Get();
  float maxLife = 0;
  for (int i = 0; i < count; ++i) {
    const float depth =
        kRubbleMiddleDepth + QBRandom::Range(-kRubbleDepthSpread, kRubbleDepthSpread);
    const float life = QBRandom::Range(kShortestLife, maxLife);
    maxLife = std::max(maxLife, life);
    const Vec2 place = XY(object.ToWorld(rMesh.GetRandomPointOnMesh(face)));
    SplitterPart& piece = AddPiece(node().ToLocal({place, depth}), 0);
    piece.node().SetRotation(
        FromEuler(360.f * Vec3{chance.Value(), chance.Value(), chance.Value()}));
    piece.body().SetSimulated(false);
    // Stored rather than applied, because the body is not simulated yet. `Shrink` delivers it
    // after switching the body on, so it has to be set before `Init` starts that routine.
    piece.delayedForce = PushAt(place, pos, force);
    piece.Init(QBRandom::Range(GameGlobals::splitterMinSize / 2, GameGlobals::splitterMaxSize),
               life, 0);
  }
  DestroyAfter(maxLife + 1);
}

SplitterPart& SplitterScript::AddPiece(Vec3 localPosition, float angle) {
  Node& piece = node().AddChild("Piece", [&](Node& made) {
    made.SetLocalPosition(localPosition);
    made.SetLocalAngle(angle);
    // Runs after the node has been placed and turned, so the components it builds find the node
    // where it belongs. It must add a `SplitterPart`, which is dereferenced below.
    buildPiece_(made);
  });
  return *piece.Get<SplitterPart>();
}

void SplitterScript::DestroyAfter(float seconds) {
  CallAfter(seconds, [this] { node().Destroy(); });
}

}  // namespace scoopwell
