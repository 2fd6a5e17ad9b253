/*
 * Assembles the whole game scene by giving each view a child node and the function that fills it.
 * The order of the children is the order of drawing, so moving a line changes what covers what.
 */
#include "screens/layouts/game_canvas.h"

#include "editor/menu/level_menu_pages.h"
#include "editor/view/editor_view_layout.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "rewards/cohorts/cohort_menu_layout.h"
#include "rewards/daily/daily_layout.h"
#include "rewards/daily/daily_reward_layout.h"
#include "rewards/ladder/ladder_layout.h"
#include "rewards/prizes/prize_layouts.h"
#include "rewards/scratch/scratch_layout.h"
#include "rewards/shop/shop_layout.h"
#include "rewards/skins/skins_layout.h"
#include "screens/layouts/game_layout.h"
#include "screens/layouts/main_menu_layout.h"
#include "screens/layouts/offline_ad_layout.h"
#include "screens/layouts/picker_layouts.h"
#include "screens/layouts/popup_layouts.h"
#include "screens/layouts/result_layouts.h"
#include "screens/layouts/settings_layout.h"
#include "screens/layouts/start_layout.h"
#include "screens/ui_manager.h"

namespace scoopwell {

void BuildGameCanvas(Node& node) {
  node.Add<Canvas>().FitToScreen();
  // Comes before the views because the builder of the game view looks for this component among its
  // parents and uses it without a check.
  node.Add<UIManager>();

  // From back to front.
  node.AddChild("StartView", BuildStartView);
  node.AddChild("MainView", BuildMainView);
  node.AddChild("StageView", BuildStageView);
  node.AddChild("InsaneView", BuildInsaneView);
  node.AddChild("RewardLadderView", BuildRewardLadderView);
  // Under the in-level controls, which stay in reach over the banner's place.
  node.AddChild("EditorView", BuildEditorView);
  node.AddChild("GameView", BuildGameView);
  node.AddChild("ScratchGameView", BuildScratchGameView);
  // In front of the board's controls, which the hand may have to point across, but behind the
  // result screens and popups.
  node.AddChild("TutorialHand", BuildTutorialHand);
  node.AddChild("LevelCompleteView", BuildLevelCompleteView);
  node.AddChild("GameOverView", BuildGameOverView);
  node.AddChild("SkinsView", BuildSkinsView);
  node.AddChild("OfflineAd", BuildOfflineAd);
  node.AddChild("SettingsView", BuildSettingsView);
  node.AddChild("LevelMenuPages", BuildLevelMenuPages);
  node.AddChild("CreditsView", BuildCreditsView);
  node.AddChild("CohortMenuView", BuildCohortMenuView);
  // After the game view and both result screens, so the shop opens over them; the undo button
  // relies on this when it leads there in the middle of a level.
  node.AddChild("ShopView", BuildShopView);
  node.AddChild("DailyRewardView", BuildDailyRewardView);
  node.AddChild("RewardPopup", BuildRewardPopup);
  node.AddChild("DailyChallengeView", BuildDailyChallengeView);
  node.AddChild("ClaimRewardPopupView", BuildClaimRewardPopupView);
  // The general popups and the notice come last, to lie over any view that is open, the shop and
  // the rewards included.
  node.AddChild("SmallPopupView", BuildSmallPopupView);
  node.AddChild("PopupView", BuildPopupView);
  node.AddChild("StorageNotice", BuildStorageNotice);
}

}  // namespace scoopwell
