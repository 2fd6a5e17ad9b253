/*
 * Builds and reshapes triangle lists and works out their bounds. Vertices and triangles are added
 * through `AddVertex` and `AddTriangle`, which also mark the cached bounds and upload as stale.
 * Larger operations rest on these two and keep the parallel lists in step with `positions`.
 */
#include "platform/render/mesh.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/mat3x3.hpp>

namespace scoopwell {
namespace {

const Vec3 kTowardsViewer{0, 0, -1};

template <typename T>
T ValueOr(const std::vector<T>& list, std::size_t index, T fallback) {
  return index < list.size() ? list[index] : fallback;
}

}  // namespace

// Adds up how far each transformed half-edge reaches along each axis. A square with half-size 1,
// turned by 45° about z, reaches 0.71 + 0.71 = 1.41 in x and y. The matrix must be affine, as w is
// dropped.
Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 middle = matrix * Vec4(center(), 1);
  const Vec3 half = size() / 2.f;
  Vec3 reach;
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {middle - reach, middle + reach};
}

void Mesh::Clear() {
  positions.clear();
  normals.clear();
  uvs.clear();
  colors.clear();
  indices.clear();
  partStarts.clear();
  MarkChanged();
}

int Mesh::AddVertex(Vec3 position, Vec3 normal, Vec2 uv) {
  // Lists that were left short are filled up first, or the new normal and uv would land on an
  // earlier vertex. Colours are not filled here; whoever uses them adds one per vertex.
  normals.resize(positions.size(), kTowardsViewer);
  uvs.resize(positions.size());
  positions.push_back(position);
  normals.push_back(normal);
  uvs.push_back(uv);
  MarkChanged();
  return static_cast<int>(positions.size()) - 1;
}

void Mesh::AddTriangle(int a, int b, int c) {
  indices.insert(indices.end(), {a, b, c});
  MarkChanged();
}

void Mesh::AddQuad(int a, int b, int c, int d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

Mesh& Mesh::Append(const Mesh& piece, const MeshPlacement& placement) {
  const int first = static_cast<int>(positions.size());
  const glm::mat3 turn = glm::mat3_cast(FromEuler(placement.euler));
  const Vec3 scale = placement.scale;
  // An odd number of negative scales turns triangles inside out, so their winding is swapped
  // below. With scale (-1, 1, 1) the normal's factors come to (-1, 1, 1) too.
  const bool mirrored = scale.x * scale.y * scale.z < 0;
  // In proportion to 1 / scale, but also good for a piece that is pressed flat.
  const Vec3 normalScale =
      Vec3(scale.y * scale.z, scale.x * scale.z, scale.x * scale.y) * (mirrored ? -1.f : 1.f);
  const bool colored = !colors.empty() || !piece.colors.empty() || placement.color != kWhite;
  if (colored) colors.resize(first);

  // Counted beforehand, since the piece may be this very mesh.
  const std::size_t vertexCount = piece.positions.size();
  const std::size_t indexCount = piece.indices.size();
  for (std::size_t i = 0; i < vertexCount; ++i) {
    const Vec3 normal = ValueOr(piece.normals, i, kTowardsViewer) * normalScale;
    const float length = glm::length(normal);
    AddVertex(placement.position + turn * (piece.positions[i] * scale),
              length > 0 ? turn * normal / length : kTowardsViewer, ValueOr(piece.uvs, i, {}));
    if (colored) colors.push_back(ValueOr(piece.colors, i, kWhite) * placement.color);
  }
  for (std::size_t i = 0; i + 2 < indexCount; i += 3) {
    AddTriangle(first + piece.indices[i], first + piece.indices[i + (mirrored ? 2 : 1)],
                first + piece.indices[i + (mirrored ? 1 : 2)]);
  }
  return *this;
}

Mesh& Mesh::BeginPart() {
  partStarts.push_back(static_cast<int>(indices.size()));
  return *this;
}

Mesh Mesh::Placed(const MeshPlacement& placement) const {
  Mesh placed;
  placed.Append(*this, placement);
  // The part starts still fit, because the copy began empty and its indices keep their order.
  placed.partStarts = partStarts;
  return placed;
}

Mesh& Mesh::RecalculateNormals() {
  // Vertices that no triangle uses, or whose sums cancel out, stay at zero here and face the
  // viewer in the end.
  normals.assign(positions.size(), Vec3());
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const Vec3 a = positions[indices[i]];
    // Its length is twice the area, so larger triangles count for more.
    const Vec3 facing = glm::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
    for (int corner = 0; corner < 3; ++corner) normals[indices[i + corner]] += facing;
  }
  for (Vec3& normal : normals) {
    const float length = glm::length(normal);
    normal = length > 0 ? normal / length : kTowardsViewer;
  }
  MarkChanged();
  return *this;
}

Mesh& Mesh::Facet() {
  const Mesh smooth = *this;
  Clear();
  // `Clear` dropped the part starts. They hold again because one index is written for each old
  // one, in the same order.
  partStarts = smooth.partStarts;
  for (const int index : smooth.indices) {
    indices.push_back(AddVertex(smooth.positions[index], {}, ValueOr(smooth.uvs, index, {})));
    if (!smooth.colors.empty()) colors.push_back(ValueOr(smooth.colors, index, kWhite));
  }
  // With no vertex shared any more, each normal comes from a single triangle.
  return RecalculateNormals();
}

Mesh& Mesh::ProjectUvs(Vec2 tileSize) {
  uvs.clear();
  // With a tile 2 wide, x from -1 to 1 becomes u from 0 to 1.
  for (const Vec3& position : positions) uvs.push_back(XY(position) / tileSize + 0.5f);
  MarkChanged();
  return *this;
}

const Bounds& Mesh::bounds() const {
  if (!cache_.bounds) {
    // Starts from a real point, since a box that starts at zero would always take in the origin.
    Bounds box = positions.empty() ? Bounds{} : Bounds{positions[0], positions[0]};
    for (const Vec3& point : positions) box = {glm::min(box.min, point), glm::max(box.max, point)};
    cache_.bounds = box;
  }
  return *cache_.bounds;
}

}  // namespace scoopwell
