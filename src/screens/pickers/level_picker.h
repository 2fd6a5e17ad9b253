// A developer's scene, reached from the settings of a development run. It stores a start level and
// a few switches in the preferences, for tools to read, and returns to the game.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class Slider;
class Text;

class LevelPicker : public Component {
 public:
  void OnStart() override;
  void SetLevel();
  void PlayButtonTapped();
  void VideoButtonTapped();
  void UpdateTexts();

  Slider* slider = nullptr;
  Text* label = nullptr;
  Text* versionLabel = nullptr;
  float successRatio = 0;
};

}  // namespace scoopwell
