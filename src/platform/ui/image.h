// A picture, or without one a plain or rounded rectangle, tinted by `color`.
#pragma once

#include <string_view>

#include "platform/base/math.h"
#include "platform/render/picture.h"
#include "platform/ui/graphic.h"

namespace scoopwell {

class Image : public Graphic {
 public:
  // `Horizontal` fills from the left and `Radial` clockwise from the top.
  enum class Fill { Whole, Horizontal, Radial };

  // A name that no picture has is reported as missing, and nothing is drawn; nor for an empty one.
  void SetPicture(std::string_view name);
  void SetPicture(Picture picture);
  const Picture& picture() const { return picture_; }

  void Draw(const Brush& brush) override;

  // The picture is fitted into the rectangle instead of stretched over it.
  bool keepAspect = true;
  // Above 0, a border this wide in the picture's own units keeps its size and the rest stretches.
  float sliceBorder = 0;
  // Of the plain rectangle; at most half its shorter side counts.
  float cornerRadius = 0;
  // Blurs the plain rectangle's edge over this many units, for shadows and glows.
  float softness = 0;

  Fill fill = Fill::Whole;
  float fillAmount = 1;

 private:
  void DrawPlain(const Brush& brush, Rect area) const;
  void DrawPicture(const Brush& brush, Rect area) const;

  Picture picture_;
  bool plain_ = true;
};

}  // namespace scoopwell
