// A spawner of debris. The pieces are its children, and go with it at the latest.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/templates.h"

namespace scoopwell {

class SplitterPart;

class SplitterScript : public Component {
 public:
  // `buildPiece` gives a node its `SplitterPart`.
  explicit SplitterScript(Builder buildPiece) : buildPiece_(std::move(buildPiece)) {}

  // Scatters lumps of sand within `radius`, all through the depth of the board.
  void Init(int amount, float radius);

 private:
  SplitterPart& AddPiece(Vec3 localPosition, float angle);
  void DestroyAfter(float seconds);

  Builder buildPiece_;
};

}  // namespace scoopwell
