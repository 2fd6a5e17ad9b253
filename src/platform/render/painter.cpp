/*
 * Collects triangles in painting order and starts a new batch when the texture or clip changes, so
 * overlaps stay right.
 */
#include "platform/render/painter.h"

namespace scoopwell {

void Painter::Triangles(const TexturePtr& texture, std::span<const Vertex> vertices,
                        std::span<const std::uint16_t> indices) {
  if (batches_.empty() || batches_.back().texture != texture || batches_.back().clip != clip_) {
    batches_.push_back({texture, clip_});
  }
  // The offset must be taken before the new vertices go in. Indices count from 0 within a call but
  // run on across the whole frame.
  for (const std::uint16_t index : indices) indices_.push_back(vertices_.size() + index);
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  batches_.back().indexCount += indices.size();
}

void Painter::Quad(const TexturePtr& texture, const std::array<Vertex, 4>& corners) {
  static constexpr std::uint16_t kIndices[] = {0, 1, 2, 0, 2, 3};
  Triangles(texture, corners, kIndices);
}

void Painter::Clear() {
  clip_.reset();
  vertices_.clear();
  indices_.clear();
  batches_.clear();
}

}  // namespace scoopwell
