// Picks points spread evenly over a mesh's surface. It draws from the unseeded random source, so it
// never changes play.
#pragma once

#include <span>
#include <vector>

#include "platform/base/math.h"

namespace scoopwell {

class Mesh;

class RandomPointOnMesh {
 public:
  // The area of each whole triple of indexes.
  static std::vector<float> GetTriSizes(std::span<const int> triangles,
                                        std::span<const Vec3> vertices);

  void CalcAreas(const Mesh& mesh, Vec3 localScale);
  // On the mesh last measured, scaled; the origin when that has no triangles.
  Vec3 GetRandomPointOnMesh(const Mesh& mesh) const;

  // Before scaling.
  float totalArea() const { return cumulativeSizes_.empty() ? 0 : cumulativeSizes_.back(); }

 private:
  std::vector<float> cumulativeSizes_;
  Vec3 localScale_{1};
};

}  // namespace scoopwell
