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
  // These two fill a shattered block of ice, or a wall or rock, with pieces that fly away from
  // `pos`. The first few get most of `force`.
  void InitIce(const Node& ice, Vec2 pos, Vec2 force);
  void InitMesh(const Node& object, Vec2 pos, Vec2 force);

 private:
  SplitterPart& AddPiece(Vec3 localPosition, float angle);
  void DestroyAfter(float seconds);

  Builder buildPiece_;
};

}  // namespace scoopwell
