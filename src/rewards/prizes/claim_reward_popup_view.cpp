/*
 * Presents one prize at a time and makes sure it is granted apart from the animation. `Show`
 * secures a newly won prize at once, while `ShowRV` waits for a watched video. Both go through
 * `Open`, which closes the previous showing and starts the delayed entrance. Coins, hints and
 * undos are first owed on the card and later paid into the wallet; skins are granted directly and
 * never owed.
 */
#include "rewards/prizes/claim_reward_popup_view.h"

#include <algorithm>

#include "core/adverts/adverts.h"
#include "core/game_manager.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/localization_manager.h"
#include "data/player_data.h"
#include "platform/base/log.h"
#include "platform/scene/node.h"
#include "platform/ui/controls/button.h"
#include "rewards/prizes/prize_card.h"
#include "rewards/skins/skins_view.h"
#include "screens/game/undo_button_script.h"

namespace scoopwell {
namespace {

constexpr float kShowDelay = 0.5f;
// Both count from the end of the video.
constexpr float kPayDelay = 0.5f;
constexpr float kAutoCloseDelay = 1.5f;

// Null for a prize of another kind, so it doubles as the test for a skin.
const SkinRewardData* AsSkin(const ClaimRewardPopupView::Prize& prize) {
  return dynamic_cast<const SkinRewardData*>(prize.get());
}

}  // namespace

void ClaimRewardPopupView::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
}

// Pays last, so a prize whose popup is closed before its wallet has played is still settled. `Pay`
// does nothing when no prize is owed.
void ClaimRewardPopupView::Hide() {
  showing_.Stop();
  autoClose_.Stop();
  ViewScript::Hide();
  card->Pay("Bounce");
}

void ClaimRewardPopupView::Show(const Prize& prize, bool firstTime, Action hideAction,
                                bool atOnce) {
  // Only a first showing that isn't `atOnce` waits half a second; a second look opens without a
  // pause.
  Open(prize, std::move(hideAction), firstTime && !atOnce ? kShowDelay : 0);
  card->SetContent(prize->GetName(), prize->GetSprite(), prize->GetDescription());
  skinButton->node().SetActive(AsSkin(prize) != nullptr);
  if (!firstTime) return;
  card->ShowCounter(prize->rewardPrize);
  // Runs before the entrance has finished, so the prize is kept even if the popup is closed during
  // the pause.
  SecurePrize();
}

void ClaimRewardPopupView::ShowRV(const Prize& prize, Action hideAction) {
  Open(prize, std::move(hideAction), kShowDelay);
  card->SetContent(LocalizationManager::GetLocalizedValue("SpecialRVOffer", "Special Offer"),
                   prize->GetSprite(), prize->GetDescriptionRV());
  card->ShowCounter(prize->rewardPrize);
  rvButton->node().SetActive(true);
  rvButton->interactable = true;
}

void ClaimRewardPopupView::Open(Prize prize, Action hideAction, float delay) {
  // Comes first because it stops the old routines and settles a prize still owed, before the card
  // and the action are replaced.
  Hide();
  rewardData_ = std::move(prize);
  hideAction_ = std::move(hideAction);
  card->ShowCounter(std::nullopt);
  card->Conceal();
  skinButton->node().SetActive(false);
  rvButton->node().SetActive(false);
  StartRoutine(showing_, Show_CR(delay));
}

Routine ClaimRewardPopupView::Show_CR(float delay) {
  co_await Seconds(delay);
  ViewScript::Show();
  co_await card->Appear_CR();
  // Counts the wallet up once the card has landed. For a skin, a second look or an offer nothing
  // is owed, and this has no effect.
  card->Pay("Bounce");
}

void ClaimRewardPopupView::SecurePrize() {
  if (const SkinRewardData* skin = AsSkin(rewardData_)) {
    // A skin the player already has isn't granted again.
    if (std::ranges::count(PlayerData::earnedSkins(), skin->skinType) == 0) {
      SkinsView::GetRewardSkin(skin->skinType);
    }
    return;
  }
  card->Owe(rewardData_->rewardPrize, rewardData_->amount);
}

// During the opening delay the container is still off, so the running routine has to count as open
// too.
bool ClaimRewardPopupView::IsOpen() const { return showing_.running() || container->active(); }

void ClaimRewardPopupView::CloseButtonTapped() {
  // The popup is hidden before the action runs, because the action may show the next prize in it.
  Hide();
  CallHideAction();
}

void ClaimRewardPopupView::SkinButtonTapped() {
  if (const SkinRewardData* skin = AsSkin(rewardData_)) PlayerData::SetSkinID(skin->skinType);
  CloseButtonTapped();
}

void ClaimRewardPopupView::RVButtonTapped() {
  // Off until the result is in, so a second tap can't ask for another video.
  rvButton->interactable = false;
  Log("•••RewardedVideoPopup button tapped");
  GameManager::instance->adverts().ShowRewardedVideo(
      Bind(this, &ClaimRewardPopupView::RewardedVideoPopupDone));
}

void ClaimRewardPopupView::RewardedVideoPopupDone(bool success) {
  Log("•••RewardedVideoPopupDone success:{}", success ? "True" : "False");
  if (!success) {
    // After a failure the offer stays up, and can be tried again only if a video is available.
    rvButton->interactable = GameManager::instance->adverts().IsRewardedVideoAvailable();
    return;
  }
  QBAnalyticsManager::instance->didShowRewardedVideo("popup");
  QBAnalyticsManager::LogCustomEvent("RVPopupsSucceeded");
  SecurePrize();
  CallAfter(kPayDelay, [this] { GiveReward(); });
  // A prize is paid at 0.5 seconds and the popup closes at 1.5, leaving a second to see the
  // wallet. A skin stays open so that the player can put it on.
  if (!AsSkin(rewardData_)) CallAfter(autoClose_, kAutoCloseDelay, [this] { CloseButtonTapped(); });
}

void ClaimRewardPopupView::GiveReward() {
  card->Pay("Bounce");
  // The undo button is set up again after the payment, so that it can take the new undos into
  // account.
  if (rewardData_->rewardPrize == RewardPrize::undo) UndoButtonScript::instance->Setup();
  // Only now, or a skin on offer could be worn without watching anything.
  if (AsSkin(rewardData_)) {
    rvButton->node().SetActive(false);
    skinButton->node().SetActive(true);
  }
  CallHideAction();
}

void ClaimRewardPopupView::CallHideAction() {
  // A copy, as the action may show the next prize.
  if (const Action action = hideAction_) action();
}

}  // namespace scoopwell
