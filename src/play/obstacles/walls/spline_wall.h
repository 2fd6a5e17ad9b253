// The shape of a wall or a board that is drawn as an open line: a band along a curve through the
// points. The record's `offset` says how much the corners are rounded.
#pragma once

#include "play/obstacles/polygon_mesh.h"

namespace scoopwell {

class SplineWall : public PolygonMesh {
 public:
  void DrawMesh() override;

  // Set by the template.
  float halfWidth = 0.5f;
};

}  // namespace scoopwell
