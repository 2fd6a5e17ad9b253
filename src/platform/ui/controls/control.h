// What takes touches on a canvas. Graphics alone let them through.
//
// A press goes to the topmost `TouchArea` under the finger, and every running component of that
// node gets the pointer hooks: down; exit when the finger leaves; up; and click when it lifts
// inside. A finger that travels hands itself to the nearest draggable area at or above that node,
// which gets the drag hooks, and then there is no click.
#pragma once

#include "platform/scene/component.h"
#include "platform/ui/pointer_event.h"

namespace scoopwell {

class TouchArea : public Component {
 public:
  enum class Drags { No, Yes };

  explicit TouchArea(Drags drags = Drags::No) : draggable(drags == Drags::Yes) {}

  const bool draggable;
  // A smaller rectangle is touched as if it were this large.
  Vec2 minimumSize;
};

// A touch area that the player operates, known by its node's name. One that is not interactable
// still stops touches, and the other components of its node still hear of them.
class Control : public TouchArea {
 public:
  static constexpr float kFingerSize = 44;

  // Interactable itself and in every canvas group above it.
  bool IsUsable() const;

  bool interactable = true;

 protected:
  explicit Control(Drags drags = Drags::No) : TouchArea(drags) { minimumSize = Vec2(kFingerSize); }
};

}  // namespace scoopwell
