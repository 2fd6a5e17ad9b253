/*
 * Keeps a cell's list of pieces in step with the scene: an extra piece's node is destroyed along
 * with its entry, while the primary's node is only switched off and on.
 */
#include "core/sand/poly_list.h"

#include <utility>

#include "core/sand/poly.h"
#include "platform/scene/node.h"

namespace scoopwell {

PolyList::PolyList(Poly& primary)
    : primary_(primary), polys_{primary_}, x_(primary.px), y_(primary.py) {}

Paths PolyList::paths() const {
  Paths paths;
  for (const Ref<Poly>& piece : polys_) paths.push_back(piece->path());
  return paths;
}

void PolyList::Hide() {
  while (Count() > 1) RemoveLast();
  polys_.clear();
  primary_->node().SetActive(false);
}

void PolyList::Show() {
  while (Count() > 1) RemoveLast();
  polys_ = {primary_};
  primary_->node().SetActive(true);
}

void PolyList::RemoveLast() {
  polys_.back()->node().Destroy();
  polys_.pop_back();
}

SavedPoly PolyList::SavePolyList() {
  SavedPoly saved{.paths = paths(), .x = x_, .y = y_};
  // Reading a mark clears it, so the next save starts afresh.
  for (const Ref<Poly>& piece : polys_) saved.changed |= std::exchange(piece->changed, false);
  return saved;
}

}  // namespace scoopwell
