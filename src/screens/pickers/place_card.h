// Paints a theme's place into its rectangle: a view of the scenery above a bank of its sand.
#pragma once

#include "core/model/theme.h"
#include "platform/render/picture.h"
#include "platform/ui/graphic.h"

namespace scoopwell {

class Image;

class PlaceCard : public Graphic {
 public:
  void SetTheme(const Theme& theme);
  void Draw(const Brush& brush) override;

  // Of the view, in canvas units.
  float viewHeight = 0;
  // Takes the colour of the theme's woodwork.
  Image* frame = nullptr;

 private:
  Theme theme_;
  Picture scenery_;
  Picture fade_{"Effects/Fade"};
  TexturePtr sand_;
};

}  // namespace scoopwell
