/*
 * Paints a landscape in layers from back to front: two background colours, the scenery, the sand
 * and a shadow on the sand. `SetTheme` looks up the pictures and keeps a copy of the theme for
 * `Draw`.
 */
#include "screens/pickers/place_card.h"

#include "core/sand/sand_textures.h"
#include "platform/ui/brush.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace scoopwell {
namespace {

constexpr float kShadowHeight = 26;
constexpr Color kShadow = Color::Hex(0x1E1208, 0.3f);

}  // namespace

void PlaceCard::SetTheme(const Theme& theme) {
  theme_ = theme;
  scenery_ = Picture::Find("Scenery/" + theme.illPath);
  sand_ = FindSandTexture(theme.path, theme.isCold);
  frame->color = theme.frameColor;
}

void PlaceCard::Draw(const Brush& brush) {
  const Rect area = rectTransform().rect();
  // Heights count upwards: an area from 0 to 400 with a `viewHeight` of 250 puts the horizon at
  // 150.
  const float horizon = area.max.y - viewHeight;
  const Rect view{{area.min.x, horizon}, area.max};
  const Rect bank{area.min, {area.max.x, horizon}};
  const TexturePtr fade = fade_.TextureFor(fade_.size());

  brush.Rectangle(nullptr, view, theme_.backgroundColor2);
  brush.Rectangle(fade, view, theme_.backgroundColor1);
  if (scenery_) {
    // The foot of the picture, where its landmarks stand.
    const Vec2 whole = scenery_.size() * (view.size().x / scenery_.size().x);
    // The picture is fitted to the width and cut off above. At 400 by 600 in a view 200 wide it
    // becomes 200 by 300, and a `viewHeight` of 120 shows its lowest 0.4.
    brush.Rectangle(scenery_.TextureFor(whole * brush.density()), view, kWhite,
                    {{0, 0}, {1, viewHeight / whole.y}});
  }
  brush.Rectangle(sand_, bank, theme_.sandColor);
  // Covers the top 26 units of the bank, ending at the horizon.
  brush.Rectangle(fade, {{area.min.x, horizon - kShadowHeight}, bank.max}, kShadow);
}

}  // namespace scoopwell
