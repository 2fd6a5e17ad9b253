// Draws the stroke of a hint that the player is to dig next: where the finger goes down, a dotted
// trail, and an arrowhead. It is part of the game scene; `SolutionControl` tells it what to draw.
#pragma once

#include <span>
#include <vector>

#include "core/solution/solution.h"
#include "platform/scene/component.h"
#include "platform/scene/templates.h"

namespace scoopwell {

class LineRenderer;

class SolutionScript : public Component {
 public:
  static constexpr int kNothingDrawn = -1;

  // The positions before `fromIndex` have been dug. Draws only when that index has changed.
  void UpdateArrow1(std::span<const DragPos> dragList, int fromIndex);
  // A plainer drawing: a thinned line with a dot on every third point.
  void UpdateArrow2(std::span<const DragPos> dragList, int fromIndex);

  // Takes the drawing away. With `reset`, the hidden line forgets its points too.
  void CleanUp(bool reset);

  void OnStart() override { CleanUp(true); }

  // --- Set by the scene

  Builder dotPrefab;
  LineRenderer* line = nullptr;
  Node* startTRN = nullptr;
  // Points along its x axis.
  Node* endTRN = nullptr;

  // --- What is drawn

  // The dots, in the order of the stroke.
  std::vector<Ref<Node>> objects;
  int lastDragIndex = kNothingDrawn;

 private:
  bool BeginDrawing(std::span<const DragPos> dragList, int fromIndex, float depth);
  Node& AddDot(Vec3 position);
  void ShowEnd(Vec3 position, Vec2 comingFrom);
};

}  // namespace scoopwell
