// One graphics context, and the way by which textures and meshes get into it.
//
// Colours in the context have their alpha multiplied in, so that filtering never bleeds the colour
// of clear pixels into an edge.
#pragma once

#include <cstddef>
#include <memory>

#include "platform/render/gl/gpu_ledger.h"

namespace scoopwell {

class Mesh;
class Texture;

class Gpu {
 public:
  GpuLedger& ledger() const { return *ledger_; }
  GpuObject Make(GpuObject::Kind kind) const { return ledger_->Make(kind); }

  // Both upload first whatever is new or has changed.
  void Bind(const Texture& texture, int unit) const;
  void Draw(const Mesh& mesh, int part, bool withTangents) const;

  // Describes a field of the vertices in the bound buffer.
  static void SetAttribute(int location, int floats, std::size_t stride, std::size_t offset);

 private:
  static void Upload(const Texture& texture);
  void Upload(const Mesh& mesh, bool withTangents) const;

  std::shared_ptr<GpuLedger> ledger_ = std::make_shared<GpuLedger>();
};

}  // namespace scoopwell
