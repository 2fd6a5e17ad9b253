// How far the sun reaches before it meets something, for the things that one camera sees.
#pragma once

#include "platform/render/gl/program.h"

namespace scoopwell {

class DrawList;
class Gpu;

class ShadowMap {
 public:
  explicit ShadowMap(const Gpu& gpu);

  // Leaves its own target bound. The list must have a shadow caster.
  void Draw(const DrawList& list, Quat sunRotation);
  void Bind(int unit) const;

  // From the world into the map, where all three coordinates run from 0 to 1.
  Mat4 matrix() const;
  // In world units.
  float texelSize() const { return texelSize_; }

 private:
  void FitAround(const DrawList& list, Quat sunRotation);

  const Gpu& gpu_;
  Program program_;
  GpuObject depths_, framebuffer_;
  Mat4 viewProjection_;
  float texelSize_ = 0;
};

}  // namespace scoopwell
