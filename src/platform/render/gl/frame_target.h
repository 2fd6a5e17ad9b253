// A picture with a depth buffer to draw into. Unlike a window's own, it can change its smoothing at
// any time and still be read after it has been shown.
#pragma once

#include "platform/render/bitmap.h"
#include "platform/render/gl/gpu_object.h"

namespace scoopwell {

class Gpu;

class FrameTarget {
 public:
  // `samples` is 0 for no smoothing. Drawing goes here from now on.
  void Begin(const Gpu& gpu, glm::ivec2 size, int samples);
  // To a target of the same size without smoothing; null is the window.
  void CopyTo(const FrameTarget* other) const;
  // Only without smoothing.
  Bitmap Read() const;

 private:
  GpuObject framebuffer_, color_, depth_;
  glm::ivec2 size_;
  int samples_ = 0;
};

}  // namespace scoopwell
