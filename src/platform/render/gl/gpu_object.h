// The name of something that lives in a graphics context. It may be dropped at any time, with or
// without a context, and reads as empty once the context it was made in has gone.
#pragma once

#include <memory>

namespace scoopwell {

class GpuLedger;

class GpuObject {
 public:
  enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program };

  GpuObject() = default;
  GpuObject(GpuObject&& other) noexcept { *this = std::move(other); }
  GpuObject& operator=(GpuObject&& other) noexcept;
  ~GpuObject();

  explicit operator bool() const { return !ledger_.expired(); }
  unsigned name() const { return name_; }

 private:
  friend class GpuLedger;

  std::weak_ptr<GpuLedger> ledger_;
  Kind kind_ = Kind::Texture;
  unsigned name_ = 0;
};

}  // namespace scoopwell
