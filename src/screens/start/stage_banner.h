// What the start screen says about the section in view: a banner with its name or, for a stage that
// is not out yet, a popup with the reason. It also tints the fog and the light to suit the place.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class Button;
class CanvasGroup;
class Image;
class NewStageScript;
class Text;

class StageBanner : public Component {
 public:
  // `index` is the section to speak of and `posY` the height that the camera looks at.
  void Follow(int index, float posY);
  // Stops the countdown. The next `Follow` starts afresh.
  void Forget();
  // -1 before the first `Follow`.
  int lastIndex() const { return lastIndex_; }

  void NotifyButtonTapped();
  void UpdateButtonTapped();

  // --- Set by the layout

  // Fades both the banner and the popup.
  CanvasGroup* stageCanvas = nullptr;
  Node* stageBanner = nullptr;
  Text* stageLabel = nullptr;
  Text* worldLabel = nullptr;
  Node* lockedStagePopup = nullptr;
  Text* lockedStageTitle = nullptr;
  Text* lockedStageText = nullptr;
  Button* notifyButton = nullptr;
  Button* upgradeButton = nullptr;
  Image* fogImage = nullptr;

 private:
  void Announce(NewStageScript& section);
  void ShowTimeLeft();
  void BlendAtmosphere(float above);

  int lastIndex_ = -1;
  RoutineHandle countdown_;
};

}  // namespace scoopwell
