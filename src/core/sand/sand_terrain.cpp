// The grid and its pieces. The cuts and fills are in sand_cutting.cpp.
#include "core/sand/sand_terrain.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/game_globals.h"
#include "core/geometry/cutters.h"
#include "core/model/level_data.h"
#include "core/prefab_manager.h"
#include "core/sand/dig_effects.h"
#include "core/sand/poly.h"

namespace scoopwell {
namespace {

using GameGlobals::soilColumns;
using GameGlobals::soilMultiple;

constexpr int kColumns = soilColumns * soilMultiple;
constexpr float kDefaultZoom = 8;
// A corner's circle sits a little closer to the corner than its radius, so that the cutter sticks
// out of the sand on both sides.
constexpr float kCornerRadius = 1.25f;
constexpr float kCornerInset = 1.225f;

constexpr std::array<glm::ivec2, 4> kNeighbours{{{-1, 0}, {1, 0}, {0, -1}, {0, 1}}};

int SoilRowsOf(const LevelData& level) {
  return std::max(0, GameGlobals::soilRows + level.extraRows);
}

bool HasSoil(const LevelData& level, int column, int row) {
  const size_t index = column + row * soilColumns;
  return index < level.soilItems.size() && level.soilItems[index];
}

}  // namespace

void SandTerrain::SetupSandPolys(const LevelData& level) {
  CleanUpSoil();
  const int boardRows = SoilRowsOf(level) * soilMultiple;
  rows_ = boardRows + soilMultiple;
  cellSize_ = (level.zoomToFit > 0 ? level.zoomToFit : kDefaultZoom) / soilMultiple;
  polyGrid_.resize(kColumns * rows_);

  for (int x = 0; x < kColumns; ++x) {
    for (int y = 0; y < boardRows; ++y) {
      const bool hasSand = HasSoil(level, x / soilMultiple, y / soilMultiple);
      AddCell(x, y, hasSand);
      // Sand that reaches the top of the board goes on beyond the top of the screen.
      if (hasSand && y >= boardRows - soilMultiple) AddCell(x, y + soilMultiple, true);
    }
  }
  for (std::optional<PolyList>& cell : polyGrid_) {
    if (cell) RebuildWalls(*cell);
  }
  RoundCorners(level);
}

void SandTerrain::CleanUpSoil() {
  polyGrid_.clear();
  rows_ = 0;
  soilParent_.DestroyChildren();
  effects_.Clear();
}

void SandTerrain::CutRoundedCorner(Vec2 center, float radius, int angle) {
  const Cut cut{GetCutterCornerPath(center, radius, angle), center};
  CutHolePL(CellsUnder(BoundsOf(cut.cutter)), cut);
}

PolyList* SandTerrain::cell(int x, int y) {
  if (x < 0 || x >= kColumns || y < 0 || y >= rows_) return nullptr;
  std::optional<PolyList>& found = polyGrid_[x * rows_ + y];
  return found ? &*found : nullptr;
}

float SandTerrain::TotalArea() const {
  double area = 0;
  for (const std::optional<PolyList>& cell : polyGrid_) {
    if (!cell) continue;
    for (const Ref<Poly>& piece : cell->polys()) area += piece->area();
  }
  return static_cast<float>(area);
}

SandTerrain::Snapshot SandTerrain::TakeSnapshot() {
  Snapshot snapshot;
  for (std::optional<PolyList>& cell : polyGrid_) {
    if (cell) snapshot.push_back(cell->SavePolyList());
  }
  return snapshot;
}

void SandTerrain::RestorePoly(const SavedPoly& saved) {
  if (PolyList* restored = cell(saved.x, saved.y)) Reshape(*restored, saved.paths);
}

Rect SandTerrain::CellRect(int x, int y) const {
  const auto corner = [&](int column, int row) {
    // The middle column is centred on the board: whole columns on either side.
    const int fromMiddle = column - kColumns / 2;
    return Vec2(kBoardCenterX + fromMiddle * cellSize_, row * cellSize_);
  };
  return {corner(x, y), corner(x + 1, y + 1)};
}

// Hidden cells too.
SandTerrain::Cells SandTerrain::CellsUnder(const Rect& bounds) {
  const auto indexAt = [&](Vec2 point) {
    const Vec2 index = glm::floor((point - CellRect(0, 0).min) / cellSize_);
    return glm::ivec2(glm::clamp(index, Vec2(-1), Vec2(kColumns, rows_)));
  };
  const glm::ivec2 first = indexAt(bounds.min), last = indexAt(bounds.max);
  Cells cells;
  for (int x = first.x; x <= last.x; ++x) {
    for (int y = first.y; y <= last.y; ++y) {
      if (PolyList* found = cell(x, y)) cells.push_back(found);
    }
  }
  return cells;
}

void SandTerrain::AddCell(int x, int y, bool hasSand) {
  Poly& primary = AddPoly(x, y, 0);
  PolyList& cell = polyGrid_[x * rows_ + y].emplace(primary);
  if (hasSand) {
    primary.UpdateMesh(RectanglePath(CellRect(x, y)));
  } else {
    cell.Hide();
  }
}

// The cell's piece number `n`, as yet without an outline.
Poly& SandTerrain::AddPoly(int x, int y, int n) {
  Node& object = *PrefabManager::instance->GetInstance("Poly", &soilParent_);
  object.SetName(n > 0 ? fmt::format("Poly_{}_{}_{}", x, y, n) : fmt::format("Poly_{}_{}", x, y));
  Poly& piece = *object.Get<Poly>();
  piece.px = x;
  piece.py = y;
  piece.SetupMesh(look);
  return piece;
}

// Wherever four soil cells meet, each that has sand while both its neighbours there have none.
void SandTerrain::RoundCorners(const LevelData& level) {
  struct Quarter {
    int right, above, angle;
  };
  constexpr Quarter kQuarters[] = {{0, 0, 0}, {1, 1, 180}, {1, 0, 90}, {0, 1, 270}};

  for (int column = 0; column + 1 < soilColumns; ++column) {
    for (int row = 0; row + 1 < SoilRowsOf(level); ++row) {
      const Vec2 meeting = CellRect((column + 1) * soilMultiple, (row + 1) * soilMultiple).min;
      for (const auto [right, above, angle] : kQuarters) {
        const bool sticksOut = HasSoil(level, column + right, row + above) &&
                               !HasSoil(level, column + 1 - right, row + above) &&
                               !HasSoil(level, column + right, row + 1 - above);
        if (!sticksOut) continue;
        const Vec2 inwards(right ? 1 : -1, above ? 1 : -1);
        CutRoundedCorner(meeting + inwards * kCornerInset, kCornerRadius, angle);
      }
    }
  }
}

// Gives the cell one piece for each of the outlines, which must all be solid. Pieces are kept where
// they can be, and with them the contacts of whatever rests on them.
void SandTerrain::Reshape(PolyList& cell, Paths outlines) {
  const auto pathOf = [](const Ref<Poly>& piece) -> const Path& { return piece->path(); };
  if (std::ranges::equal(cell.polys(), outlines, {}, pathOf)) return;
  const bool wasWhole = IsWhole(cell);

  const int count = static_cast<int>(outlines.size());
  if (count == 0) {
    cell.Hide();
  } else if (cell.Count() == 0) {
    cell.Show();
  }
  while (cell.Count() > count) cell.RemoveLast();
  while (cell.Count() < count) cell.Add(AddPoly(cell.x(), cell.y(), cell.Count()));
  for (int i = 0; i < count; ++i) cell.polys()[i]->UpdateMesh(std::move(outlines[i]));

  RebuildWalls(cell);
  if (IsWhole(cell) == wasWhole) return;
  for (const glm::ivec2& step : kNeighbours) {
    if (PolyList* next = this->cell(cell.x() + step.x, cell.y() + step.y)) RebuildWalls(*next);
  }
}

bool SandTerrain::IsWhole(const PolyList& cell) const {
  if (cell.Count() != 1) return false;
  const Path& outline = cell.polys().front()->path();
  return outline.size() == 4 &&
         std::ranges::is_permutation(outline, RectanglePath(CellRect(cell.x(), cell.y())));
}

// Most walls lie against whole cells. Leaving those out leaves little to draw but the faces.
void SandTerrain::RebuildWalls(PolyList& cell) {
  if (cell.Count() == 0) return;
  std::array<Rect, kNeighbours.size()> solid;
  size_t solidCount = 0;
  for (const glm::ivec2& step : kNeighbours) {
    const PolyList* next = this->cell(cell.x() + step.x, cell.y() + step.y);
    if (next && IsWhole(*next)) solid[solidCount++] = CellRect(next->x(), next->y());
  }
  for (const Ref<Poly>& piece : cell.polys()) piece->CreateBevelMesh({solid.data(), solidCount});
}

}  // namespace scoopwell
