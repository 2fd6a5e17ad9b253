// The popup of a chest in the stage world. The start screen opens it, and is told when it has gone.
#pragma once

#include "data/db/rows.h"
#include "platform/scene/component.h"

namespace scoopwell {

class ButtonScript;
class PrizeCard;

class RewardPopupScript : public Component {
 public:
  static inline Ref<RewardPopupScript> instance;

  void OnCreate() override;

  // From here on the chest's prize is the player's, whether or not they get to tap OK.
  void Show(int reward_id);
  void Hide();

  void OkButtonButtonTapped();
  void CancelButtonButtonTapped();

  rows::Reward reward;

  // Holds the whole popup, and keeps touches from the world even before the card is seen.
  Node* fade = nullptr;
  PrizeCard* card = nullptr;
  ButtonScript* nextButton = nullptr;
  ButtonScript* okButton = nullptr;
  ButtonScript* cancelButton = nullptr;

 private:
  void SetupForType();
  void SetButtonsInteractable(bool interactable);
  void DelayedHide();
  Routine Show_CR();
  Routine Hide_CR();

  RoutineHandle animating_;
};

}  // namespace scoopwell
