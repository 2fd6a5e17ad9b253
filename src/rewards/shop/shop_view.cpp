/*
 * Opens the shop over another screen, sells its two offers for rewarded videos and returns to
 * where it came from. Show stores the current state in `oldState`, which later decides on the skip
 * button and on where closing leads. A tap only asks for a video. Payment happens in the callback
 * that gets the result, and the callback then brings the affected buttons up to date.
 */
#include "rewards/shop/shop_view.h"

#include "core/adverts/adverts.h"
#include "core/game_manager.h"
#include "core/qb_tune.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/player_data.h"
#include "platform/base/log.h"
#include "platform/scene/node.h"
#include "platform/ui/animator.h"
#include "rewards/shop/rv_hint_button_script.h"
#include "rewards/shop/rv_undo_button_script.h"
#include "screens/effects/star_party.h"
#include "screens/game/game_view.h"
#include "screens/game/undo_button_script.h"
#include "screens/start/start_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {

void ShopView::Counter::SetVisible(bool visible) const { animator->node().SetActive(visible); }

void ShopView::Counter::Celebrate() const {
  // A reward can arrive when the shop is closed or its counter is switched off, and then there is
  // nothing to animate.
  if (!animator->node().activeInScene()) return;
  animator->Play("Bounce");
  party->Show();
}

void ShopView::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
}

void ShopView::Show() {
  oldState = UIManager::state;
  ViewScript::Show();

  const auto& tune = QBTune::gameGlobalsRemoteTune;
  RVHintButton->node().SetActive(tune.dailyRVSolution);
  if (tune.dailyRVSolution) {
    StartView::SetSeenDailyRVDay(RVHintButtonScript::GetCurrentDay());
    // The day or the supply of videos may have changed since the shop was last shown.
    RVHintButton->Setup();
  }
  RVUndoButton->node().SetActive(tune.undoRV);
  if (tune.undoRV) RVUndoButton->Setup();
  undoCounter.SetVisible(tune.undoRV);
  coinCounter.SetVisible(tune.softCurrency);
  // There is a level to skip only when the shop was opened from one or from its end.
  skipButton->SetActive(oldState == GameState::gameView || oldState == GameState::gameOverView);
}

void ShopView::CloseButtonTapped() {
  UIManager::StateDidChange(oldState);
  Hide();
  // Its badge may be out of date. Entering `mainView` has seen to that already.
  StartView* start = StartView::instance;
  if (oldState != GameState::mainView && start && start->active) start->Show();
}

void ShopView::SkipLevelTapped() {
  // `oldState` is not restored here, because LevelUp chooses the next screen.
  Hide();
  // This enters the next level, or the start screen after the last one.
  GameManager::instance->LevelUp(/*showAd=*/false, /*skipLevel=*/true);
}

void ShopView::RVHintButtonTapped() {
  Log("•••RewardedVideoForHint button tapped");
  GameManager::instance->adverts().ShowRewardedVideo(Bind(this, &ShopView::RewardedVideoForHint));
}

void ShopView::RewardedVideoForHint(bool success) {
  Log("RewardedVideoForHint success:{}", success ? "True" : "False");
  if (success) {
    // Paid before the day is marked: a crash between the two must not cost the solution. The
    // counters of the level follow the change by themselves.
    PlayerData::AddSolutions(1);
    // Must come before the Setup below, which would otherwise still find today's solution untaken
    // and leave the offer open.
    RVHintButton->DidShowRewardedVideo();
    QBAnalyticsManager::instance->didShowRewardedVideo("hint");
    QBAnalyticsManager::LogCustomEvent("RVForHintSucceeded");
    hintCounter.Celebrate();
  }
  // Also runs after a failed video, so that the button shows whether another one is ready.
  RVHintButton->Setup();
}

void ShopView::RVUndoButtonTapped() {
  // The button may still show what was true when the shop opened.
  RVUndoButton->Setup();
  GameManager::instance->adverts().ShowRewardedVideo(Bind(this, &ShopView::RewardedVideoForUndos));
}

void ShopView::RewardedVideoForUndos(bool success) {
  Log("RewardedVideoForUndos success:{}", success ? "True" : "False");
  if (!success) return;
  // Adds to what is left: 2 undos and a pack of 5 make 7.
  PlayerData::SetUndos(PlayerData::undos() + QBTune::gameGlobalsRemoteTune.undosForRV);
  QBAnalyticsManager::instance->didShowRewardedVideo("undos");
  QBAnalyticsManager::LogCustomEvent("RVForUndosSucceeded");
  // The level's own undo button has to be told of the new number.
  GameView::instance->undoButton->Setup();
  undoCounter.Celebrate();
}

}  // namespace scoopwell
