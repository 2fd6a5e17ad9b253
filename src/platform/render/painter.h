// Draws flat, textured triangles over the finished scene, later ones on top. Positions are screen
// pixels from the lower left. The renderer lends one to the overlay of each frame.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/render/texture.h"

namespace scoopwell {

class Painter {
 public:
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Color color;  // Multiplies the texture.
  };
  // A run of indices that is drawn in one go.
  struct Batch {
    TexturePtr texture;
    std::optional<Rect> clip;
    int indexCount = 0;
  };

  // What follows shows only inside the rectangle.
  void SetClip(std::optional<Rect> clip) { clip_ = std::move(clip); }

  // A null texture is plain white. Triangles may wind either way.
  void Triangles(const TexturePtr& texture, std::span<const Vertex> vertices,
                 std::span<const std::uint16_t> indices);
  // Corners in order round the edge.
  void Quad(const TexturePtr& texture, const std::array<Vertex, 4>& corners);

  // What has been painted.
  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  const std::vector<Batch>& batches() const { return batches_; }
  void Clear();

 private:
  std::optional<Rect> clip_;
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  std::vector<Batch> batches_;
};

}  // namespace scoopwell
