// Resizes a picture, its rows split over the processor's cores: one slice of destination rows for
// each, the last on the calling thread, which returns when all are done.
#pragma once

#include "platform/render/bitmap.h"

namespace scoopwell::TextureScale {

// Blends the four nearest source pixels. The last source row and column are only ever neighbours.
Bitmap Bilinear(const Bitmap& source, int newWidth, int newHeight);
// Takes the nearest source pixel.
Bitmap Point(const Bitmap& source, int newWidth, int newHeight);

// How many slices a scaling to that height is cut into on this machine.
int SliceCount(int newHeight, unsigned cores);

}  // namespace scoopwell::TextureScale
