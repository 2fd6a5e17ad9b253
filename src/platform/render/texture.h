// A bitmap to draw with, shared by whatever shows it. Making one costs nothing and needs no
// graphics context: its pixels are generated and uploaded when it is first drawn.
//
// Texture coordinates run from (0, 0) at the bitmap's lower left to (1, 1) at its upper right.
#pragma once

#include <functional>
#include <memory>

#include "platform/render/bitmap.h"
#include "platform/render/gl/gpu_object.h"

namespace scoopwell {

class Texture;
using TexturePtr = std::shared_ptr<Texture>;

class Texture {
 public:
  enum class Use {
    Tile,   // Repeats, and has smaller copies for the distance.
    Decal,  // As `Tile`, but ends at its edges.
    Screen  // Ends at its edges and is shown at about its own size: the cheapest to draw.
  };
  using Generator = std::function<Bitmap()>;

  static TexturePtr From(Bitmap bitmap, Use use = Use::Screen);
  static TexturePtr Generated(Generator generator, Use use = Use::Tile);

  Texture(Generator generator, Use use) : generator_(std::move(generator)), use_(use) {}

  // Generated pixels are let go of once they are uploaded, and made again when asked for.
  const Bitmap& bitmap() const;

 private:
  friend class Gpu;

  void ForgetPixels() const;

  mutable Generator generator_;
  mutable Bitmap bitmap_;
  Use use_;
  mutable GpuObject uploaded_;
};

}  // namespace scoopwell
