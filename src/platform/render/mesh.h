// Triangles in memory, clockwise seen from the front. A value, shared through `MeshPtr` by the
// renderers that show it. It reaches the graphics card when it is drawn.
//
// Assigning a new mesh, or any operation here, is noticed. After writing to the lists of a mesh
// that has already been drawn, call `MarkChanged`.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"
#include "platform/render/gl/gpu_object.h"

namespace scoopwell {

struct Bounds {
  Vec3 min;
  Vec3 max;

  Vec3 center() const { return (min + max) / 2.f; }
  Vec3 size() const { return max - min; }
  // The upright box round this one after a transform.
  Bounds Transformed(const Mat4& matrix) const;
};

// Where a piece goes in a model: scaled, then turned, then moved.
struct MeshPlacement {
  Vec3 position;
  Vec3 euler;
  Vec3 scale{1};
  Color color = kWhite;  // Multiplies the piece's vertex colours.
};

class Mesh {
 public:
  std::vector<Vec3> positions;
  // Each is as long as `positions`; what is missing faces the viewer, is (0, 0), is white.
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Color> colors;
  std::vector<int> indices;
  // Where in `indices` the second and later parts begin. Each part has a material of its own.
  std::vector<int> partStarts;

  void MarkChanged() { cache_.Invalidate(); }
  void Clear();

  // Returns the vertex's index.
  int AddVertex(Vec3 position, Vec3 normal = {0, 0, -1}, Vec2 uv = {});
  void AddTriangle(int a, int b, int c);
  void AddQuad(int a, int b, int c, int d);

  // Adds a placed copy of another mesh to the last part.
  Mesh& Append(const Mesh& piece, const MeshPlacement& placement = {});
  // What is added from now on is drawn with the next material.
  Mesh& BeginPart();
  Mesh Placed(const MeshPlacement& placement) const;

  // Smooth across the triangles that share a vertex.
  Mesh& RecalculateNormals();
  // Gives every triangle vertices of its own, for a chiselled look.
  Mesh& Facet();
  // Lays the texture on from the front, once for every `tileSize` units, centred on the origin.
  Mesh& ProjectUvs(Vec2 tileSize);

  int partCount() const { return static_cast<int>(partStarts.size()) + 1; }
  const Bounds& bounds() const;

 private:
  friend class Gpu;

  // What is worked out from the lists. It stays behind when a mesh is copied.
  struct Cache {
    Cache() = default;
    Cache(const Cache&) {}
    Cache& operator=(const Cache&) { return Invalidate(); }
    Cache& Invalidate() {
      bounds.reset();
      uploaded = false;
      return *this;
    }

    std::optional<Bounds> bounds;
    GpuObject vertexArray, vertexBuffer, indexBuffer;
    int indexCount = 0;
    bool uploaded = false;
    bool hasTangents = false;
  };
  mutable Cache cache_;
};

using MeshPtr = std::shared_ptr<Mesh>;

inline MeshPtr Share(Mesh mesh) { return std::make_shared<Mesh>(std::move(mesh)); }

}  // namespace scoopwell
