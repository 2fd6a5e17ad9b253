// One piece of sand: an outline with a flat face at depth 0, a wall behind its edge and a collider.
// It is the script of the template "Poly", and belongs to the `PolyList` of its cell.
#pragma once

#include <span>

#include "core/geometry/path.h"
#include "platform/scene/component.h"

namespace scoopwell {

class MeshRenderer;
class PolygonCollider;
class SandLook;

class Poly : public Component {
 public:
  Poly(PolygonCollider& collider, MeshRenderer& face, MeshRenderer& bevel)
      : collider_(collider), face_(face), bevel_(bevel) {}

  // Gives the piece meshes of its own and dresses them.
  void SetupMesh(const SandLook& look);
  // Rebuilds the collider and the face round a new outline.
  void UpdateMesh(Path path);
  // Rebuilds the wall, but for where it would lie against one of the `solid` areas of sand.
  void CreateBevelMesh(std::span<const Rect> solid);

  const Path& path() const { return path_; }
  // In square board units.
  float area() const { return area_; }

  // The piece's cell.
  int px = 0;
  int py = 0;
  // Rebuilt since the cell was last saved for undo.
  bool changed = false;

 private:
  PolygonCollider& collider_;
  MeshRenderer& face_;
  MeshRenderer& bevel_;
  Path path_;
  float area_ = 0;
  float bevelDepth_ = 0;
};

}  // namespace scoopwell
