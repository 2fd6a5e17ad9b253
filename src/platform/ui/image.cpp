/*
 * Draws either a plain shape or a picture, cut down to the filled share. `Draw` drops rectangles
 * without an area first, then `plain_` decides between `DrawPlain` and `DrawPicture`.
 */
#include "platform/ui/image.h"

#include <algorithm>

#include "platform/ui/brush.h"
#include "platform/ui/rect_transform.h"

namespace scoopwell {
namespace {

Rect LeftShare(Rect area, float share) {
  area.max.x = area.min.x + area.size().x * Clamp01(share);
  return area;
}

}  // namespace

void Image::SetPicture(std::string_view name) {
  SetPicture(name.empty() ? Picture() : Picture(name));
}

void Image::SetPicture(Picture picture) {
  picture_ = picture;
  // Cleared for an empty picture too, so that it draws nothing instead of a plain rectangle.
  plain_ = false;
}

void Image::Draw(const Brush& brush) {
  const Rect area = rectTransform().rect();
  if (area.size().x <= 0 || area.size().y <= 0) return;
  if (plain_) {
    DrawPlain(brush, area);
  } else if (picture_) {
    DrawPicture(brush, area);
  }
}

void Image::DrawPlain(const Brush& brush, Rect area) const {
  if (fill == Fill::Radial) return brush.Sector(nullptr, area, color, fillAmount);
  if (fill == Fill::Horizontal) area = LeftShare(area, fillAmount);
  brush.Rounded(area, color, cornerRadius, softness);
}

void Image::DrawPicture(const Brush& brush, Rect area) const {
  if (sliceBorder > 0) {
    if (fill == Fill::Horizontal) area = LeftShare(area, fillAmount);
    // The texture's size follows the picture, not the area. A border of 10 on a picture 40 wide
    // becomes 0.25 of the texture.
    return brush.Sliced(picture_.TextureFor(picture_.size() * brush.density()), area, color,
                        sliceBorder, sliceBorder / picture_.size());
  }
  if (keepAspect) {
    const Vec2 ratio = area.size() / picture_.size();
    area = Rect::Around(area.center(), picture_.size() * std::min(ratio.x, ratio.y));
  }
  const TexturePtr texture = picture_.TextureFor(area.size() * brush.density());
  if (fill == Fill::Radial) return brush.Sector(texture, area, color, fillAmount);
  const float share = fill == Fill::Horizontal ? fillAmount : 1;
  // Area and texture are cut by the same share, so the picture is uncovered, not squeezed.
  brush.Rectangle(texture, LeftShare(area, share), color, LeftShare(Brush::kWholeTexture, share));
}

}  // namespace scoopwell
