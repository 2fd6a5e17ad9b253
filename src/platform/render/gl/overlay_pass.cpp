/*
 * Uploads all vertices and indices of a `Painter` in one go and draws them batch by batch, in
 * order, with blending on and without depth test or culling. Each batch takes the textured or the
 * plain program and its own clip rectangle. The buffers are set up once in the constructor and
 * refilled by each `Draw` that has indices.
 */
#include "platform/render/gl/overlay_pass.h"

#include <GLES3/gl3.h>

#include "platform/render/gl/gpu.h"
#include "platform/render/painter.h"

namespace scoopwell {
namespace {

using Kind = GpuObject::Kind;

void ClipTo(const std::optional<Rect>& clip, Vec2 screenSize) {
  if (!clip) return glDisable(GL_SCISSOR_TEST);
  const auto pixelAt = [&](Vec2 corner) {
    const Vec2 inside = glm::clamp(corner, Vec2(), screenSize);
    return glm::ivec2(RoundToInt(inside.x), RoundToInt(inside.y));
  };
  // Corners are rounded, not sizes, so clips that share an edge meet without a gap. On a screen of
  // 80 by 60, a clip from (-10, 20) to (100, 50) becomes 80 by 30 at (0, 20); a reversed one gets
  // size 0, as GL refuses negative sizes.
  const glm::ivec2 from = pixelAt(clip->min);
  const glm::ivec2 size = glm::max(pixelAt(clip->max) - from, 0);
  glEnable(GL_SCISSOR_TEST);
  glScissor(from.x, from.y, size.x, size.y);
}

}  // namespace

OverlayPass::OverlayPass(const Gpu& gpu)
    : gpu_(gpu),
      plain_(gpu.Make(Kind::Program), "overlay.vert", "overlay.frag"),
      textured_(gpu.Make(Kind::Program), "overlay.vert", "overlay.frag", "#define TEXTURE\n"),
      vertexArray_(gpu.Make(Kind::VertexArray)),
      vertexBuffer_(gpu.Make(Kind::Buffer)),
      indexBuffer_(gpu.Make(Kind::Buffer)) {
  using Vertex = Painter::Vertex;
  glBindVertexArray(vertexArray_.name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.name());
  Gpu::SetAttribute(0, 2, sizeof(Vertex), offsetof(Vertex, position));
  Gpu::SetAttribute(1, 2, sizeof(Vertex), offsetof(Vertex, uv));
  Gpu::SetAttribute(2, 4, sizeof(Vertex), offsetof(Vertex, color));
}

void OverlayPass::Draw(const Painter& painter, Vec2 screenSize) {
  if (painter.indices().empty()) return;
  glBindVertexArray(vertexArray_.name());
  glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.name());
  const std::span vertices(painter.vertices());
  const std::span indices(painter.indices());
  glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size_bytes(), indices.data(), GL_STREAM_DRAW);

  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  std::size_t offset = 0;
  for (const Painter::Batch& batch : painter.batches()) {
    Program& program = batch.texture ? textured_ : plain_;
    if (!program.Use()) break;
    program.Set("uScreenSize", screenSize);
    // Unit 0 is what a sampler reads when its uniform has never been set.
    if (batch.texture) gpu_.Bind(*batch.texture, 0);
    ClipTo(batch.clip, screenSize);
    glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(offset));
    offset += batch.indexCount * sizeof(std::uint32_t);
  }
  // Left on, it would also cut off later clears and copies.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace scoopwell
