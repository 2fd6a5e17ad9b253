#include "platform/physics/sim/shape_grid.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace scoopwell::sim {
namespace {

// In board units: about two water drops across, and half a piece of sand.
constexpr float kCellSize = 2;
// A shape over more cells than this is large. A query over more looks at every shape.
constexpr float kMostCells = 32;
// Further than any shape can lie, in cells, so that a far query still counts in range.
constexpr float kFarthestCell = 1e7f;

struct Span {
  int left, bottom, right, top;
};

float CellOf(float coordinate) {
  return std::clamp(std::floor(coordinate / kCellSize), -kFarthestCell, kFarthestCell);
}

// The cells under the bounds, or none when there are too many of them.
std::optional<Span> CellsUnder(Rect bounds) {
  const float left = CellOf(bounds.min.x), right = CellOf(bounds.max.x);
  const float bottom = CellOf(bounds.min.y), top = CellOf(bounds.max.y);
  // Written so that bounds that are not numbers count as too many.
  if (!((right - left + 1) * (top - bottom + 1) <= kMostCells)) return std::nullopt;
  return Span{static_cast<int>(left), static_cast<int>(bottom), static_cast<int>(right),
              static_cast<int>(top)};
}

}  // namespace

void ShapeGrid::Place(Shape& shape, Entry& entry, Rect bounds) {
  entry.bounds = bounds;
  const std::optional<Span> cells = CellsUnder(bounds);
  const Span span = cells.value_or(Span{0, 0, -1, -1});
  if (entry.filed()) {
    if (span.left == entry.left && span.bottom == entry.bottom && span.right == entry.right &&
        span.top == entry.top) {
      return;
    }
    Unfile(entry);
  } else {
    entry.index = static_cast<int>(all_.size());
    all_.push_back({&shape, &entry});
  }
  entry.left = span.left;
  entry.bottom = span.bottom;
  entry.right = span.right;
  entry.top = span.top;
  File(shape, entry);
}

void ShapeGrid::Remove(Entry& entry) {
  if (!entry.filed()) return;
  Unfile(entry);
  all_[entry.index] = all_.back();
  all_[entry.index].entry->index = entry.index;
  all_.pop_back();
  entry.index = -1;
}

void ShapeGrid::File(Shape& shape, Entry& entry) {
  if (entry.left > entry.right) {
    large_.push_back({&shape, &entry});
    return;
  }
  for (int x = entry.left; x <= entry.right; ++x) {
    for (int y = entry.bottom; y <= entry.top; ++y) cells_[Key(x, y)].push_back({&shape, &entry});
  }
}

void ShapeGrid::Unfile(const Entry& entry) {
  const auto remove = [&](Cell& cell) {
    const auto at = std::ranges::find(cell, &entry, &Filed::entry);
    *at = cell.back();
    cell.pop_back();
  };
  if (entry.left > entry.right) {
    remove(large_);
    return;
  }
  for (int x = entry.left; x <= entry.right; ++x) {
    for (int y = entry.bottom; y <= entry.top; ++y) {
      // Empty cells go, or a ball falling for ever would leave a trail of them.
      const auto cell = cells_.find(Key(x, y));
      remove(cell->second);
      if (cell->second.empty()) cells_.erase(cell);
    }
  }
}

void ShapeGrid::Gather(Rect area, std::vector<Shape*>& found) const {
  const std::optional<Span> cells = CellsUnder(area);
  if (!cells) {
    Take(all_, area, found);
    return;
  }
  for (int x = cells->left; x <= cells->right; ++x) {
    for (int y = cells->bottom; y <= cells->top; ++y) {
      if (const auto cell = cells_.find(Key(x, y)); cell != cells_.end()) {
        Take(cell->second, area, found);
      }
    }
  }
  Take(large_, area, found);
}

void ShapeGrid::Take(const Cell& cell, Rect area, std::vector<Shape*>& found) {
  for (const Filed& filed : cell) {
    if (filed.entry->bounds.Overlaps(area)) found.push_back(filed.shape);
  }
}

}  // namespace scoopwell::sim
