// The diggable sand of a level: a grid of square cells, each clipped on its own. It is part of the
// game scene, and the game manager reaches it as `sand()`.
//
// Positions and sizes are board units and angles degrees. An `animated` cut throws crumbs, within
// `radius` of its position, and makes the sound of digging.
#pragma once

#include <optional>
#include <vector>

#include "core/sand/poly_list.h"
#include "core/sand/sand_look.h"
#include "platform/scene/component.h"

namespace scoopwell {

class Collider;
class DigEffects;
class ObstacleScript;
class PolygonCollider;
struct LevelData;

class SandTerrain : public Component {
 public:
  using Snapshot = std::vector<SavedPoly>;

  // The pieces and their debris go under `soilParent`.
  SandTerrain(Node& soilParent, DigEffects& effects) : soilParent_(soilParent), effects_(effects) {}

  // --- The grid

  // Replaces the grid by that of a level.
  void SetupSandPolys(const LevelData& level);
  void CleanUpSoil();
  void ResetSand() { CleanUpSoil(); }
  // Rounds off the corner of the sand that points from `center` into the quarter turn after
  // `angle`.
  void CutRoundedCorner(Vec2 center, float radius, int angle);

  // Null outside the grid.
  PolyList* cell(int x, int y);
  // All the sand on the board, in square units.
  float TotalArea() const;
  // The sand of the cells that the box touches, less what lies inside the box.
  float GetPolyArea(Vec2 position, Vec2 size);
  // The sand inside the box, in square units.
  float GetSandAreaInBox(Vec2 position, Vec2 size);

  // --- Cutting and filling

  void CutRoundHoleAt(Vec2 position, float radius, bool animated = false);
  void CutBoxHoleAt(Vec2 position, Vec2 size, float angle, bool animated = false, float radius = 0);
  // True when the cut was worth a crumb, which a stroke through open space is not.
  bool CutRoundedLine(Vec2 from, Vec2 to, float radius, bool animated = false);
  // `arcLength` is in radians.
  void CutArcHoleAt(Vec2 position, float radius, float rotation, float arcLength,
                    bool animated = false);
  void CutExplosionHoleAt(Vec2 position, float outerRadius, float innerRadius);
  void CutPolygon(Vec2 position, const PolygonCollider& collider, float scaleUp, float angle);
  // Leaves a narrow gap all round, in which a loose body of that shape can move.
  void CutPolygonWithGap(Vec2 position, const PolygonCollider& collider, float angle);
  void SledgeHammerHeadHitsSand(const Node& head);

  void FillPolygon(Vec2 position, const PolygonCollider& collider, float scaleUp, float angle);
  // Puts a pile of sand back where its record says, and fills its outline again.
  void RespawnSandObstacle(ObstacleScript* sandObstacle);

  // Whether a contact with that object is dampened like one with sand.
  static bool IsSandOrArcWall(const Node& other);

  // --- Undo

  Snapshot TakeSnapshot();
  void RestorePoly(const SavedPoly& saved);

  SandLook look;

 private:
  // One request: what is taken away, and the show that goes with it.
  struct Cut {
    Path cutter;
    Vec2 position;
    bool animated = false;
    float radius = 0;
  };
  using Cells = std::vector<PolyList*>;

  Rect CellRect(int x, int y) const;
  Cells CellsUnder(const Rect& bounds);
  void AddCell(int x, int y, bool hasSand);
  Poly& AddPoly(int x, int y, int n);
  void RoundCorners(const LevelData& level);
  void Reshape(PolyList& cell, Paths outlines);
  bool IsWhole(const PolyList& cell) const;
  void RebuildWalls(PolyList& cell);

  Cells CellsOf(const std::vector<Collider*>& hits);
  Cells CellsInCircle(Vec2 center, float radius);
  Cells CellsInBox(Vec2 center, Vec2 size, float angle);
  void CutSlit(Vec2 position);
  bool CutHolePL(const Cells& cells, const Cut& cut);
  bool CutHole(PolyList& cell, const Cut& cut);

  Node& soilParent_;
  DigEffects& effects_;
  // Column after column, each from the bottom up.
  std::vector<std::optional<PolyList>> polyGrid_;
  int rows_ = 0;
  float cellSize_ = 1;
};

}  // namespace scoopwell
