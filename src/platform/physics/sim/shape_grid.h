// Where the world's shapes lie, for queries: each is filed under the square cells of the plane that
// its bounds reach into, so a query looks only at the few shapes in the cells it covers.
//
// A water drop asks whether anything lies just above it at every step, so the cost of a small
// query decides how much water a level can hold; a tree of bounding boxes took several times as
// long for it. Bounds are in board units and kept tight: a shape is refiled whenever it moves.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/base/math.h"

namespace scoopwell::sim {

class Shape;

class ShapeGrid {
 public:
  // Where one shape is filed. Each shape keeps its own.
  struct Entry {
    bool filed() const { return index >= 0; }

    Rect bounds;
    int index = -1;  // In `all_`.
    // The cells it is filed under, or none for a large one.
    int left = 0, bottom = 0, right = -1, top = -1;
  };

  // Files the shape with these bounds, or moves it there.
  void Place(Shape& shape, Entry& entry, Rect bounds);
  void Remove(Entry& entry);

  // Adds the shapes whose bounds meet the area to `found`; some may be added more than once.
  void Gather(Rect area, std::vector<Shape*>& found) const;

 private:
  struct Filed {
    Shape* shape;
    Entry* entry;
  };
  using Cell = std::vector<Filed>;

  static std::int64_t Key(int x, int y) {
    return (static_cast<std::int64_t>(x) << 32) | static_cast<std::uint32_t>(y);
  }
  void File(Shape& shape, Entry& entry);
  void Unfile(const Entry& entry);
  static void Take(const Cell& cell, Rect area, std::vector<Shape*>& found);

  std::unordered_map<std::int64_t, Cell> cells_;
  // Shapes too large to file cell by cell, which every query looks at.
  Cell large_;
  Cell all_;
};

}  // namespace scoopwell::sim
