// Shows a prize: one that has just been won, one to look at again, or one on offer for a video.
#pragma once

#include <memory>

#include "screens/view_script.h"

namespace scoopwell {

class Button;
class PrizeCard;
class RewardData;

class ClaimRewardPopupView : public ViewScript {
 public:
  using Prize = std::shared_ptr<const RewardData>;

  static inline Ref<ClaimRewardPopupView> instance;

  void OnCreate() override;
  void Hide() override;

  // Grants the prize when `firstTime`, and then opens after a pause unless `atOnce`.
  using ViewScript::Show;
  void Show(const Prize& prize, bool firstTime, Action hideAction = {}, bool atOnce = false);
  // `hideAction` is called when the prize has been paid, as well as when the popup closes.
  void ShowRV(const Prize& prize, Action hideAction);

  // From `Show` until it has been closed.
  bool IsOpen() const;

  void CloseButtonTapped();
  void SkinButtonTapped();
  void RVButtonTapped();

  PrizeCard* card = nullptr;
  Button* skinButton = nullptr;
  Button* rvButton = nullptr;

 private:
  void Open(Prize prize, Action hideAction, float delay);
  Routine Show_CR(float delay);
  void SecurePrize();
  void RewardedVideoPopupDone(bool success);
  void GiveReward();
  void CallHideAction();

  Prize rewardData_;
  Action hideAction_;
  RoutineHandle showing_;
  RoutineHandle autoClose_;
};

}  // namespace scoopwell
