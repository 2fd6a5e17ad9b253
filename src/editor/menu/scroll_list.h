// A list that may be longer than its frame. The frame shows the part of the list that it has room
// for; a finger that travels anywhere on the frame, rows included, moves the list between its first
// row and its last, in canvas units. A press that stays put still reaches the row under it.
//
// The list hangs from the top of the frame and keeps its place when its rows are built anew.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class RectTransform;
struct Placement;

class ScrollList : public Component {
 public:
  // A frame at `placement` under `parent`, and in it the column that holds the rows, which it
  // returns.
  static Node& Add(Node& parent, const Placement& placement, float spacing);

  void OnDrag(const PointerEvent& event) override;
  void OnLateFrame() override;

  // How far the list has been moved up, from 0 to `farthest()`.
  float offset() const { return offset_; }
  float farthest() const;

 private:
  void Apply();

  RectTransform* frame_ = nullptr;
  RectTransform* list_ = nullptr;
  float offset_ = 0;
};

}  // namespace scoopwell
