/*
 * Chooses a triangle with a chance proportional to its area, then a point inside it. `CalcAreas`
 * must run first, since it stores the running area sums and the scale that `GetRandomPointOnMesh`
 * uses. The mesh passed to both must have the same triangles, because only the sums are kept.
 */
#include "core/math/random_point_on_mesh.h"

#include <algorithm>
#include <numeric>

#include "platform/base/chance.h"
#include "platform/render/mesh.h"

namespace scoopwell {

std::vector<float> RandomPointOnMesh::GetTriSizes(std::span<const int> triangles,
                                                  std::span<const Vec3> vertices) {
  std::vector<float> sizes;
  for (std::size_t at = 0; at + 2 < triangles.size(); at += 3) {
    const Vec3 first = vertices[triangles[at]];
    const Vec3 normal =
        glm::cross(vertices[triangles[at + 1]] - first, vertices[triangles[at + 2]] - first);
    sizes.push_back(glm::length(normal) / 2);
  }
  return sizes;
}

void RandomPointOnMesh::CalcAreas(const Mesh& mesh, Vec3 localScale) {
  localScale_ = localScale;
  cumulativeSizes_ = GetTriSizes(mesh.indices, mesh.positions);
  // Areas 1 and 3 become 1 and 4, so a draw of 2 finds the second triangle.
  std::partial_sum(cumulativeSizes_.begin(), cumulativeSizes_.end(), cumulativeSizes_.begin());
}

Vec3 RandomPointOnMesh::GetRandomPointOnMesh(const Mesh& mesh) const {
  if (cumulativeSizes_.empty()) {
    LogError("triIndex should never be -1");
    return {};
  }
  Chance& chance = Chance::Get();
  const auto triangle = std::ranges::lower_bound(cumulativeSizes_, chance.Value() * totalArea()) -
                        cumulativeSizes_.begin();
  const auto corner = [&](int which) { return mesh.positions[mesh.indices[3 * triangle + which]]; };

  // A point of the parallelogram that misses the triangle is folded back into it.
  Vec2 share{chance.Value(), chance.Value()};
  // Shares of 0.75 and 0.5 become 0.25 and 0.5, mirrored through the middle of the parallelogram,
  // which keeps the spread even.
  if (share.x + share.y >= 1) share = 1.f - share;
  return (corner(0) + (corner(1) - corner(0)) * share.x + (corner(2) - corner(0)) * share.y) *
         localScale_;
}

}  // namespace scoopwell
