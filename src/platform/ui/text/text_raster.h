// Turns set lines into pixels.
#pragma once

#include "platform/render/bitmap.h"
#include "platform/ui/text/typesetter.h"

namespace scoopwell {

struct TextRaster {
  Bitmap bitmap;
  // What the bitmap covers, in the text's units from the upper left corner of the lines, y upwards.
  Rect area;
};

// `density` is pixels to a unit; a huge text gets fewer.
TextRaster Rasterise(const Typeset& typeset, const TextStyle& style, Color color, float density);

}  // namespace scoopwell
