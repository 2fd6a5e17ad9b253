// Names the level and its difficulty for a moment as it starts.
#pragma once

#include <string>
#include <vector>

#include "platform/scene/component.h"

namespace scoopwell {

class CanvasGroup;
class Image;
class Text;

class LevelPlateScript : public Component {
 public:
  // Difficulties run from 1 to 4; any other is not named.
  void Show(std::string levelText, int difficulty);
  // Does nothing once the plate is fading out by itself.
  void Hide(float duration);
  // Gone at once, whatever it was doing.
  void HideNow();
  // Leaves the image alone for a difficulty that has no picture.
  void ShowDifficulty(Image& image, int difficulty) const;

  void OnCreate() override;

  Text* levelLabel = nullptr;
  Text* difficultyLabel = nullptr;
  Image* difficultyImage = nullptr;
  // The pictures of the difficulties, from 1 on.
  std::vector<std::string> sprites;
  CanvasGroup* canvasGroup = nullptr;
  bool isShowing = false;

 private:
  Routine ShowPlate_CR();
  Routine HidePlate_CR(float duration);

  RoutineHandle fading_;
};

}  // namespace scoopwell
