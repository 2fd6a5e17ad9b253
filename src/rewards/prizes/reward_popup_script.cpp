/*
 * Presents a chest's reward on a card and takes it from opening to closing. `Show` loads the row,
 * fills the card, picks buttons by reward type and starts the delayed entrance. A tap on OK pays
 * out, runs what the type calls for and then asks `StartView` to hide the popup; `Hide` fades the
 * card and reports back to `StartView`. The stored `reward` steers the setup, the taps and the
 * final report, so it must stay the same until the fade is over.
 */
#include "rewards/prizes/reward_popup_script.h"

#include "core/game_globals.h"
#include "core/math/qb_lerp.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/local_db.h"
#include "data/localization_manager.h"
#include "data/player_data.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "rewards/daily/daily_buttons.h"
#include "rewards/daily/daily_challenge_view.h"
#include "rewards/notifications/qb_notification_manager.h"
#include "rewards/prizes/prize_card.h"
#include "screens/buttons/button_script.h"
#include "screens/game/hint_button_script.h"
#include "screens/game/undo_button_script.h"
#include "screens/start/start_view.h"

namespace scoopwell {
namespace {

using rows::RewardType;

// The chest is seen opening first.
constexpr float kShowDelay = 1;
// How long the popup stays after OK for solutions and undos; the other types ask to be hidden with
// a delay of 0.
constexpr float kCountingSeconds = 2;
constexpr float kHideSeconds = 0.5f;

void Offer(ButtonScript& button, std::string_view key, std::string_view english) {
  button.label->SetText(LocalizationManager::GetLocalizedValue(key, english));
  button.node().SetActive(true);
}

}  // namespace

void RewardPopupScript::OnCreate() {
  instance = this;
  fade->SetActive(false);
}

void RewardPopupScript::Show(int reward_id) {
  // A sync may have withdrawn the row since the chest was put down.
  reward = LocalDB::instance->GetReward(reward_id).value_or(rows::Reward{});
  const rows::Reward::Texts texts = reward.jsonData();
  card->SetContent(texts.title, "Rewards/" + texts.illustration, texts.body);
  // Concealed before `fade` goes active: `fade` carries the whole popup, and the card must not be
  // seen during the second that `Show_CR` waits.
  card->Conceal();
  SetupForType();
  SetButtonsInteractable(true);
  fade->SetActive(true);
  StartRoutine(animating_, Show_CR());
}

// The same popup serves one chest after another, so the buttons and the counter of the last one
// are cleared first. Types that return early have chosen their own buttons; those that break get
// the plain OK at the end.
void RewardPopupScript::SetupForType() {
  for (ButtonScript* button : {nextButton, okButton, cancelButton}) button->node().SetActive(false);
  card->ShowCounter(std::nullopt);
  // Puts up the counter for the prize and notes the amount on the card; `OkButtonButtonTapped`
  // settles it later with `Pay`.
  const auto holds = [&](RewardPrize prize, int amount) {
    card->ShowCounter(prize);
    card->Owe(prize, amount);
  };

  switch (reward.reward_type) {
    case RewardType::Popup:
      return Offer(*nextButton, "Next_Level", "Next level");
    case RewardType::Notifications:
      QBAnalyticsManager::LogCustomEvent("ShowNotificationRewardPopup");
      Offer(*cancelButton, "Maybe_later.button", "Maybe later");
      return Offer(*okButton, "Notify_me.button", "Notify me");
    case RewardType::Solutions:
      QBAnalyticsManager::LogCustomEvent("SolutionReward");
      holds(RewardPrize::hint, GameGlobals::rewardSolutions);
      break;
    case RewardType::Undo:
      QBAnalyticsManager::LogCustomEvent("UndoReward");
      holds(RewardPrize::undo, GameGlobals::rewardUndos);
      break;
    case RewardType::DailyMinigame:
      QBAnalyticsManager::LogCustomEvent("ShowDailyMinigame");
      // Unlocked as the popup is set up, so a player who never taps OK has the minigame all the
      // same.
      PlayerData::SetDailyMinigameUnlocked(true);
      break;
    default:
      // No other type holds anything, but its popup still needs a way out.
      break;
  }
  Offer(*okButton, "OK", "OK");
}

void RewardPopupScript::SetButtonsInteractable(bool interactable) {
  for (ButtonScript* button : {nextButton, okButton, cancelButton}) {
    button->button->interactable = interactable;
  }
}

void RewardPopupScript::OkButtonButtonTapped() {
  // Locked before anything else: the popup can stand for two more seconds, and a second tap would
  // pay and schedule the hide again. The next `Show` unlocks the buttons.
  SetButtonsInteractable(false);
  card->Pay("BigBounce");
  float delay = 0;
  switch (reward.reward_type) {
    case RewardType::Notifications:
      QBAnalyticsManager::LogCustomEvent("NotificationRewardOK");
      QBNotificationManager::RequestPermission();
      break;
    case RewardType::DailyMinigame:
      QBAnalyticsManager::LogCustomEvent("DailyChallengeGO");
      DailyChallengeButtonScript::instance->Show(true);
      DailyChallengeView::instance->Show();
      break;
    case RewardType::Solutions:
      HintButtonScript::instance->PrepareBounce();
      delay = kCountingSeconds;
      break;
    case RewardType::Undo:
      UndoButtonScript::instance->PrepareBounce();
      delay = kCountingSeconds;
      break;
    default:
      break;
  }
  CallAfter(delay, [this] { DelayedHide(); });
}

void RewardPopupScript::CancelButtonButtonTapped() {
  SetButtonsInteractable(false);
  if (reward.reward_type == RewardType::Notifications) {
    QBAnalyticsManager::LogCustomEvent("NotificationRewardCancel");
  }
  StartView::instance->HideRewardPopup();
}

// Goes through `StartView` like the cancel button, rather than starting the fade from here.
void RewardPopupScript::DelayedHide() { StartView::instance->HideRewardPopup(); }

void RewardPopupScript::Hide() { StartRoutine(animating_, Hide_CR()); }

Routine RewardPopupScript::Show_CR() {
  co_await Seconds(kShowDelay);
  co_await card->Appear_CR();
}

Routine RewardPopupScript::Hide_CR() {
  // `popup` shrinks to nothing at once while the canvas group fades over half a second. `fade` is
  // switched off only afterwards, so touches are kept from the world until the card is gone.
  card->popup->SetScale(0);
  co_await Animate(kHideSeconds, [&](float t) {
    card->canvasGroup->alpha = QBLerp::EaseOutCubic(1.f, 0.f, t, kHideSeconds);
  });
  fade->SetActive(false);
  StartView::instance->RewardPopupDidHide(reward.reward_type != RewardType::Notifications &&
                                          reward.reward_type != RewardType::DailyMinigame);
}

}  // namespace scoopwell
