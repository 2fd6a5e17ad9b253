// Everything that changes the outline of the sand.
#include <algorithm>
#include <cmath>

#include "core/camera/optimize_fps.h"
#include "core/geometry/cutters.h"
#include "core/layer_number.h"
#include "core/math/qb_random.h"
#include "core/model/obstacle.h"
#include "core/sand/dig_effects.h"
#include "core/sand/poly.h"
#include "core/sand/sand_terrain.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/node.h"
#include "play/common/tags.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {
namespace {

constexpr LayerMask kSand = MaskOf(LayerNumber::Sand);
// A piece can have no hole. So a cut that might fit inside one cell is first joined to the cell's
// edge by a slit too thin to see.
constexpr float kLargestCell = 4;
// Half of 4.1 is 2.05, and the nearer side of a cell 4 wide is at most 2 from any point in it. So
// a slit centred anywhere in the cell breaks through at least one side.
constexpr Vec2 kSlitSize{4.1f, 0.001f};
constexpr Vec2 kHammerHeadSize{7.4f, 2.2f};
constexpr float kSandPileDepth = 3.5f;
constexpr float kDebrisPerPiece = 0.2f;

// Answers how many there were.
size_t DropHoles(Paths& outlines) {
  // A solid outline runs counter-clockwise and has a positive area; a hole runs the other way and
  // counts negative. Dropping a hole leaves that spot filled with sand.
  return std::erase_if(outlines, [](const Path& path) { return SignedArea(path) <= 0; });
}

}  // namespace

void SandTerrain::CutRoundHoleAt(Vec2 position, float radius, bool animated) {
  // A radius of 1.9 spans 3.8 and gets a slit, while a radius of 2 already spans a whole cell. The
  // slit comes first so that the round cut opens into it.
  if (2 * radius < kLargestCell) CutSlit(position);
  CutHolePL(CellsInCircle(position, radius),
            {GetCutterTouchPath(position, position, radius), position, animated, radius});
}

void SandTerrain::CutBoxHoleAt(Vec2 position, Vec2 size, float angle, bool animated, float radius) {
  // The slit itself comes through here, and being 4.1 wide it fails this test, which is what ends
  // the recursion.
  if (size.x < kLargestCell && size.y < kLargestCell) CutSlit(position);
  CutHolePL(CellsInBox(position, size, angle),
            {GetCutterBoxPath(position, size, angle), position, animated, radius});
}

bool SandTerrain::CutRoundedLine(Vec2 from, Vec2 to, float radius, bool animated) {
  std::vector<Collider*> hits;
  for (const CastHit& hit :
       Physics::Get().CircleCast(from, radius, to - from, glm::distance(from, to), {kSand, 0})) {
    hits.push_back(hit.collider);
  }
  // The answer is whether the cut was worth debris, not whether it took sand. SandDigger::Dig
  // compares TotalArea as well for that reason.
  return CutHolePL(CellsOf(hits), {GetCutterTouchPath(to, from, radius), to, animated, radius});
}

void SandTerrain::CutArcHoleAt(Vec2 position, float radius, float rotation, float arcLength,
                               bool animated) {
  const Path slice = GetCutterArcPath(position, ToRadians(rotation), arcLength, radius);
  CutHolePL(CellsInCircle(position, radius), {slice, position, animated, radius});
}

void SandTerrain::CutExplosionHoleAt(Vec2 position, float outerRadius, float innerRadius) {
  // A star moves the seeded sequence on by one step.
  QBRandom::SetSeed(QBRandom::GetSeed());
  CutHolePL(CellsInCircle(position, outerRadius),
            {GetCutterExplosionPath(position, outerRadius, innerRadius), position,
             DigEffects::Affordable(), (outerRadius + innerRadius) / 2});
}

void SandTerrain::CutPolygon(Vec2 position, const PolygonCollider& collider, float scaleUp,
                             float angle) {
  CutSlit(position);
  if (collider.points().empty()) return;
  // The cutter's own bounds: it is often cut somewhere else than where the collider stands.
  const Cut cut{GetPathForCollider(position, collider.points(), scaleUp, angle), position};
  const Rect bounds = BoundsOf(cut.cutter);
  // The angle is 0 because the path is already turned, and its bounds lie along the axes.
  CutHolePL(CellsInBox(bounds.center(), bounds.size(), 0), cut);
}

void SandTerrain::CutPolygonWithGap(Vec2 position, const PolygonCollider& collider, float angle) {
  constexpr float kGap = 0.1f;
  // On both axes at once this comes to about 0.1, so the diagonal copies lie as far out as the
  // straight ones. Together the eight cuts leave a gap of roughly that width round the shape.
  constexpr float kAslant = 0.0707f;
  for (const Vec2& way : {Vec2(1, 1), {-1, 1}, {1, -1}, {-1, -1}}) {
    CutPolygon(position + way * kAslant, collider, 1, angle);
  }
  for (const Vec2& way : {Vec2(0, 1), {-1, 0}, {1, 0}, {0, -1}}) {
    CutPolygon(position + way * kGap, collider, 1, angle);
  }
}

void SandTerrain::SledgeHammerHeadHitsSand(const Node& head) {
  CutBoxHoleAt(XY(head.position()), kHammerHeadSize, head.angle() + 90);
}

void SandTerrain::FillPolygon(Vec2 position, const PolygonCollider& collider, float scaleUp,
                              float angle) {
  if (collider.points().empty()) return;
  const Path filler = GetPathForCollider(position, collider.points(), scaleUp, angle);
  // Cells are found through the grid, not by a physics query, because a hidden cell's node is
  // inactive and yet may have to take sand again.
  for (PolyList* cell : CellsUnder(BoundsOf(filler))) {
    const Path square = RectanglePath(CellRect(cell->x(), cell->y()));
    // Clipping the filler to the cell's square keeps each cell's sand within its own bounds, so
    // neighbours don't overlap.
    Paths outlines = Unite(cell->paths(), Intersect(square, filler));
    DropHoles(outlines);
    Reshape(*cell, std::move(outlines));
  }
}

// Turns the obstacle's shape into ordinary sand of the grid, at its recorded place and rotation.
// One without a polygon collider is only moved.
void SandTerrain::RespawnSandObstacle(ObstacleScript* sandObstacle) {
  if (!sandObstacle || !sandObstacle->alive()) return;
  const Obstacle& record = *sandObstacle->obstacle;
  sandObstacle->node().SetPosition({record.pos, kSandPileDepth});
  PolygonCollider* outline = sandObstacle->node().Get<PolygonCollider>();
  if (!outline) return;
  FillPolygon(record.pos, *outline, 1, record.rotation);
  outline->SetTrigger(true);
}

// Measures the sand outside the box, in the cells that the box touches. If a cell holds 16 and the
// box covers 6 of it at the edge, this adds 10, where GetSandAreaInBox adds 6.
float SandTerrain::GetPolyArea(Vec2 position, Vec2 size) {
  const Path box = GetCutterBoxPath(position, size, 0);
  float area = 0;
  for (PolyList* cell : CellsInBox(position, size, 0)) {
    for (const Path& path : Subtract(cell->paths(), box)) area += std::max(0.f, SignedArea(path));
  }
  return area;
}

float SandTerrain::GetSandAreaInBox(Vec2 position, Vec2 size) {
  const Path box = GetCutterBoxPath(position, size, 0);
  // Holes count against their outline.
  const auto areaOf = [](const Paths& paths) {
    float area = 0;
    for (const Path& path : paths) area += SignedArea(path);
    return area;
  };
  float area = 0;
  for (PolyList* cell : CellsInBox(position, size, 0)) {
    area += areaOf(cell->paths()) - areaOf(Subtract(cell->paths(), box));
  }
  // Rounding in the subtraction could otherwise leave a tiny negative area.
  return std::max(0.f, area);
}

bool SandTerrain::IsSandOrArcWall(const Node& other) {
  return other.layer() == LayerNumber::Sand ||
         (other.layer() == LayerNumber::Wall &&
          (other.tag() == tags::kArc || other.tag() == tags::kWall));
}

// Each cell once, in the order of the hits.
SandTerrain::Cells SandTerrain::CellsOf(const std::vector<Collider*>& hits) {
  Cells cells;
  for (const Collider* hit : hits) {
    const Poly* piece = hit->node().Get<Poly>();
    PolyList* found = piece ? cell(piece->px, piece->py) : nullptr;
    // A cell split into several pieces is hit once for each of them, and must still be cut only
    // once.
    if (found && std::ranges::find(cells, found) == cells.end()) cells.push_back(found);
  }
  return cells;
}

SandTerrain::Cells SandTerrain::CellsInCircle(Vec2 center, float radius) {
  return CellsOf(Physics::Get().OverlapCircle(center, radius, kSand));
}

SandTerrain::Cells SandTerrain::CellsInBox(Vec2 center, Vec2 size, float angle) {
  return CellsOf(Physics::Get().OverlapBox(center, size, angle, kSand));
}

void SandTerrain::CutSlit(Vec2 position) { CutBoxHoleAt(position, kSlitSize, 0); }

bool SandTerrain::CutHolePL(const Cells& cells, const Cut& cut) {
  bool cutAny = false;
  // The cut is made in each cell, even after one has answered true. The list holds cells and not
  // pieces, since Reshape may destroy pieces on the way.
  for (PolyList* cell : cells) cutAny |= CutHole(*cell, cut);
  return cutAny;
}

// True when the cut is worth debris: the cell still has sand, and no sizeable piece has come off.
bool SandTerrain::CutHole(PolyList& cell, const Cut& cut) {
  // Counted before Reshape changes the number of pieces.
  float debris = cell.Count();
  Paths outlines = Subtract(cell.paths(), cut.cutter);
  for (size_t holes = DropHoles(outlines); holes > 0; --holes) Log("Hidden Hole");
  Reshape(cell, std::move(outlines));
  // An emptied cell answers false although sand was taken.
  if (cell.Count() == 0) return false;

  // With one piece before the cut, a second one of area 0.4 leaves 0.6, times 0.2 is 0.12, rounded
  // up to 1. A second one of area 1.5 leaves -0.5, which rounds up to 0: no debris.
  for (int i = 1; i < cell.Count(); ++i) debris -= cell.polys()[i]->area();
  const int amount = static_cast<int>(std::ceil(debris * kDebrisPerPiece));
  if (!cut.animated) return amount > 0;
  return effects_.Show(cut.position, amount, cut.radius, soilParent_);
}

}  // namespace scoopwell
