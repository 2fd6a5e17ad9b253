// The pieces of sand in one cell of the grid. The terrain owns the cells; a cell with no sand left
// is hidden, not removed, so that a fill or an undo can bring it back.
#pragma once

#include <vector>

#include "core/geometry/path.h"
#include "core/sand/poly.h"
#include "platform/base/ref.h"

namespace scoopwell {

// A cell as it was at the end of a stroke.
struct SavedPoly {
  Paths paths;
  int x = 0;
  int y = 0;
  bool changed = false;
};

class PolyList {
 public:
  explicit PolyList(Poly& primary);

  int x() const { return x_; }
  int y() const { return y_; }
  // The visible pieces. The first is always the primary one, which lives as long as the cell.
  const std::vector<Ref<Poly>>& polys() const { return polys_; }
  int Count() const { return static_cast<int>(polys_.size()); }
  Paths paths() const;

  void Add(Poly& piece) { polys_.push_back(piece); }
  // Destroys the extra pieces and puts the primary one away.
  void Hide();
  // Brings the primary piece back, alone.
  void Show();
  void RemoveLast();
  SavedPoly SavePolyList();

 private:
  Ref<Poly> primary_;
  std::vector<Ref<Poly>> polys_;
  int x_;
  int y_;
};

}  // namespace scoopwell
