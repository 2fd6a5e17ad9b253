// The shape of an obstacle that is drawn point by point: a smoothed outline, the polygon collider
// and a bevelled slab. It sits beside an `ObstacleScript`, a `PolygonCollider` and a
// `MeshRenderer`. Points are in the object's own space.
#pragma once

#include <span>
#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class LineRenderer;
struct Obstacle;

class PolygonMesh : public Component {
 public:
  // Takes a record's path.
  void SetPath(std::span<const Vec2> path, bool drawMesh);
  // Takes an edited path, draws it and writes it into the record.
  void SetPath(std::vector<Vec2> path);
  virtual void DrawMesh();

  void OnStart() override;

  std::vector<Vec2> points;

  // --- Set by the template

  float bevel = 0.1f;
  // Half the slab's thickness.
  float depth = 1;
  // Optional: traces the outline in the ball colour that the record names, if it names one.
  LineRenderer* curvedLine = nullptr;

 protected:
  Obstacle& record() const;

 private:
  void MarkOutline();
};

}  // namespace scoopwell
