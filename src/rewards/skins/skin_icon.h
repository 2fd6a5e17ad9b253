// Keeps an image showing the skin that the player wears.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "rewards/skins/skin.h"

namespace scoopwell {

class Image;

class SkinIcon : public Component {
 public:
  static std::string PictureOf(Skin skin);

  explicit SkinIcon(Image& image) : image_(image) {}

  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh();

  Image& image_;
};

}  // namespace scoopwell
