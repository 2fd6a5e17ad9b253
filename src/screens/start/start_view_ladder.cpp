// StartView: the prize ladder's button, its badge, and the one-time news of a first prize.
#include "core/qb_tune.h"
#include "data/localization_manager.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "rewards/ladder/reward_ladder_view.h"
#include "screens/popups/small_popup_view.h"
#include "screens/start/progress_hop.h"
#include "screens/start/start_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {

void StartView::RewardLadderButtonTapped() {
  if (!hop->leadsToChest()) UIManager::StateDidChange(GameState::rewardLadderView);
}

void StartView::ShowLadderButton() {
  RewardLadderView::UpdateLadderButton(*xpLadderButton, *ladderBadge);
  if (!QBTune::gameGlobalsRemoteTune.XPLadder) return;

  // Another popup, or a chest about to open one, keeps this news for the next time.
  SmallPopupView& popup = *SmallPopupView::instance;
  if (!showLadderPopup || popup.container->active() || hop->leadsToChest()) return;
  Preferences::Get().SetInt(RewardLadderView::kSeenKey, 1);
  const auto localized = LocalizationManager::GetLocalizedValue;
  popup.Setup(localized("Prize Ladder", "Prize Ladder"),
              localized("You have earned your first Prize", "You have earned your first Prize"),
              localized("Get Prize", "Get Prize"), "NO",
              Bind(this, &StartView::RewardLadderButtonTapped), "XPBadge", xpLadderButton);
  showLadderPopup = false;
}

}  // namespace scoopwell
