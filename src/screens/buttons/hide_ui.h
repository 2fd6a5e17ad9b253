// Makes parts of a screen invisible, but still tappable, while an administrator has turned the
// interface off to film the game.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace scoopwell {

class Image;
class Text;

class HideUI : public Component {
 public:
  void OnEnable() override;

  std::vector<Image*> images;
  std::vector<Text*> labels;
};

}  // namespace scoopwell
