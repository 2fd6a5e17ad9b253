// Draws what a `Painter` has gathered into the current target.
#pragma once

#include "platform/render/gl/program.h"

namespace scoopwell {

class Gpu;
class Painter;

class OverlayPass {
 public:
  explicit OverlayPass(const Gpu& gpu);

  void Draw(const Painter& painter, Vec2 screenSize);

 private:
  const Gpu& gpu_;
  Program plain_, textured_;
  GpuObject vertexArray_, vertexBuffer_, indexBuffer_;
};

}  // namespace scoopwell
