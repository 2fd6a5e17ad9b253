/*
 * Runs the screen after a win from setup to exit. Show resets the panels, sets up the reward and
 * starts a delayed entrance, with an interstitial first if one is due. SetupMinigameResult must
 * follow Show, since it overrides the title, stars and buttons that Show has just set. The
 * entrance then credits the leaderboard reward, celebrates and reveals the offer. The routines
 * keep their handles in the view so that Hide can stop them and settle any reward still owed.
 */
#include "screens/results/level_complete_view.h"

#include "core/adverts/adverts.h"
#include "core/game_manager.h"
#include "core/level/level_links.h"
#include "core/math/number_formats.h"
#include "core/qb_tune.h"
#include "core/solution/solution_control.h"
#include "data/analytics/qb_analytics_manager.h"
#include "data/local_db.h"
#include "data/localization_manager.h"
#include "data/owed_rewards.h"
#include "data/player_data.h"
#include "data/text_forms.h"
#include "editor/admin/admin_settings_view.h"
#include "editor/level_editor.h"
#include "editor/rating/level_rating_request.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/particle_emitter.h"
#include "platform/services/hexfold_kit.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "screens/game/game_view.h"
#include "screens/game/minigame_panel_script.h"
#include "screens/game/skip_button.h"
#include "screens/results/leaderboard_script.h"
#include "screens/settings/settings_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

constexpr float kEntranceDelay = 0.5f;
constexpr float kJingleDelay = 0.2f;
constexpr float kAutoplayDelay = 0.8f;
constexpr float kDelayAfterLeaderboard = 0.5f;

// Beginners see no interstitial: the scores from which one may come before and after the screen.
constexpr int kScoreForAdvertBefore = 2;
constexpr int kScoreForAdvertAfter = 3;
constexpr std::string_view kEarnedStar = "Icons/Star";
constexpr std::string_view kUnearnedStar = "Icons/StarEmpty";

GameManager& game() { return *GameManager::instance; }

std::string Title(std::string_view key, std::string_view english) {
  return ToUpper(LocalizationManager::GetLocalizedValue(key, english));
}

bool IsAdvertDue(bool beforeScreen) {
  // The setting picks one side of the screen, so for a given value an advert can be due before it
  // or after it, not both. With a score of 2 one can come before, but not yet after.
  return QBTune::adsFrequency().interstitialBeforeLevelComplete == beforeScreen &&
         PlayerData::score() >= (beforeScreen ? kScoreForAdvertBefore : kScoreForAdvertAfter) &&
         HexfoldKit::Get().IsInterstitialAvailable();
}

// Keeps the node's distance from the camera.
void MoveBehind(Node& node, const Node& onCanvas) {
  const Camera& camera = *Camera::main();
  // The depth has to be measured before the move. The screen point under the canvas node is then
  // turned back into a world point at that same depth.
  const float depth = camera.WorldToScreen(node.position()).z;
  node.SetPosition(camera.ScreenToWorld({XY(onCanvas.position()), depth}));
}

}  // namespace

// Reads the level data unchecked, so a level must be loaded.
bool LevelCompleteView::IsNormalLevel() { return game().levelData->levelType == LevelType::normal; }

void LevelCompleteView::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
}

void LevelCompleteView::OnFrame() {
  // Only while the screen is up: a space typed into a name elsewhere asks for nothing.
  if (!active || !Input::Get().WasPressed(Key::Space) || !LevelRatingRequest::instance) return;
  // No level is loaded, so there is nothing to rate.
  if (!game().levelData) return;
  LevelRatingRequest::instance->node().SetActive(true);
  LevelRatingRequest::instance->Setup(game().levelData->level_id);
}

void LevelCompleteView::Show(int level_id) {
  GameView::instance->skipButton->Hide();
  // Comes first, because the steps below mostly switch on what a given level needs and rely on the
  // rest being off.
  ResetPanels();

  // A level that is only being tried out leads nowhere and pays nothing.
  const auto level = game().localDB->GetLevelForID(level_id);
  if (LevelRatingRequest* rating = LevelRatingRequest::instance) {
    const bool wanted = level && LevelRatingRequest::IsWanted(*level);
    rating->node().SetActive(wanted);
    if (wanted) rating->Setup(level_id);
  }
  // Four cases end here: the editor is on, the level came from a deep link, the database does not
  // know it, or it is not live. The order matters, since the state can be read only once `level`
  // is known to exist.
  if (LevelEditor::IsOn() || level_id == game().links().deepLinkLevelID || !level ||
      level->state != LocalDB::LevelState::Live) {
    continueButton->SetActive(false);
    // A designer who played the level from the editor gets the editor's window back.
    if (LevelEditor::IsOn()) LevelEditor::instance->RestartButtonTapped();
    // This entrance skips SetupReward, the adverts and CreditForLeaderboard, so reward_ stays 0.
    return StartRoutine(appearing_, DelayedShowInLevelEditor());
  }

  if (game().levelData->levelType == LevelType::basketball) {
    continueButton->SetActive(false);
    // Without the daily game a basketball level gets neither the continue button nor these buttons
    // here.
    ShowWaysOut(QBTune::gameGlobalsRemoteTune.dailyMinigame);
  }
  if (PaysRewards()) SetupReward(*level);
  StartRoutine(appearing_, TestInterstitial());
}

void LevelCompleteView::ResetPanels() {
  // The countdown rewrites minigameLabel every second and would fill it again after it is cleared
  // below.
  tomorrowTimer_.Stop();
  reward_ = 0;
  rewardTaken_ = false;
  showConfetti_ = true;
  title->SetText(Title("Well Done!", "Well done!"));
  ShineStars(true);
  minigameLabel->SetText("");
  continueButton->SetActive(true);
  ShowWaysOut(false);
  for (Node* part :
       {coinsButton, XPButton, claimButton, rewardButton, difficultyView, rewardView}) {
    part->SetActive(false);
  }
  if (leaderBoard) leaderBoard->node().SetActive(false);
}

// A missed target earns no stars: they stay empty, and nothing shines behind them.
void LevelCompleteView::ShineStars(bool shining) {
  for (Image* star : bannerStars) {
    if (star) star->SetPicture(shining ? kEarnedStar : kUnearnedStar);
  }
  if (bannerRays) bannerRays->SetActive(shining);
}

// What a level that is not on a path ends with, in place of the continue button.
void LevelCompleteView::ShowWaysOut(bool shown) {
  // The label counts as a way out too, so its text is visible only together with the two buttons.
  for (Node* part : {backButton, retryButton, &minigameLabel->node()}) part->SetActive(shown);
}

void LevelCompleteView::SetupMinigameResult(int score, int bestScore, int scoreToBeat,
                                            bool firstSolve, int /*timeLeft*/, int level_id) {
  // Reaching the target exactly is a pass.
  const bool passed = score >= scoreToBeat;
  QBAnalyticsManager::instance->MinigameCompleted(level_id, passed ? 1 : 0);
  // Read only when the celebration starts, after the entrance delay, so it can still be changed
  // here after Show. Passing again without beating the best gets no confetti.
  showConfetti_ = passed && (firstSolve || score > bestScore);
  ShineStars(passed);
  if (!passed) {
    title->SetText(Title("Nice Try!", "Nice Try!"));
    minigameLabel->SetText(
        FormatText(LocalizationManager::GetLocalizedValue(
                       "score below", "You scored {0}. You need {1} to complete."),
                   {std::to_string(score), std::to_string(scoreToBeat)}));
  } else if (firstSolve || bestScore >= score) {
    // With a target of 10, a first pass with 12 lands here, and so does a later 12 that only
    // equals the best. A 15 after a best of 12 goes to the next branch, and an 8 is a miss.
    title->SetText(Title("Well Done!", "Well done!"));
    minigameLabel->SetText("");
    StartRoutine(tomorrowTimer_, TomorrowTimerCR());
  } else {
    title->SetText(Title("Fantastic!", "Fantastic!"));
    minigameLabel->SetText(
        LocalizationManager::GetLocalizedValue("new best", "You scored a new personal best."));
  }

  // The minigame pays once, on the first pass; later passes only change the texts.
  if (passed && firstSolve && QBTune::gameGlobalsRemoteTune.coinsInLevelCompleted) {
    SetupMinigameReward();
  } else {
    // Withdraws the offer that SetupReward may have made during Show. The claim button was already
    // switched off there for basketball.
    for (Node* part : {rewardButton, rewardView}) part->SetActive(false);
  }
}

Routine LevelCompleteView::TomorrowTimerCR() {
  // The clock is read once and the loop counts down from there. With no time left the label stays
  // empty.
  int secondsLeft = MinigamePanelScript::GetTimeLeftToNextMinigame(false);
  while (secondsLeft > 0) {
    co_await Seconds(1);
    --secondsLeft;
    minigameLabel->SetText(
        FormatText(LocalizationManager::GetLocalizedValue(
                       "daily tomorrow", "A new daily basketball level will be released in {0}"),
                   {ToTimeLeft(secondsLeft)}));
  }
}

void LevelCompleteView::Hide() {
  // A routine left running could still bring the screen up, or leave for the next level, after it
  // was closed.
  for (RoutineHandle* routine : {&appearing_, &counting_, &leaving_, &tomorrowTimer_}) {
    routine->Stop();
  }
  // The climb runs in the leaderboard's own routine, which would otherwise still call
  // LeaderboardDone at its end.
  if (leaderBoard) leaderBoard->Stop();
  // Settles a reward whose count was cut short before it was paid.
  owed_rewards::Pay();
  ViewScript::Hide();
}

Routine LevelCompleteView::TestInterstitial() {
  co_await Seconds(kEntranceDelay);
  if (!IsAdvertDue(true)) {
    co_await DelayedShow();
    co_return;
  }
  Log("Showing an interstitial before the level-complete screen");
  startShowInterstitialTime_ = Time::Get().unscaledNow();
  // This routine ends here. The screen appears only when the advert's callback starts DelayedShow.
  HexfoldKit::Get().ShowInterstitial(
      Bind(this, &LevelCompleteView::InterstitialClosedBeforeLevelComplete));
}

void LevelCompleteView::InterstitialClosedBeforeLevelComplete(bool didShowAd) {
  const float elapsed = Time::Get().unscaledNow() - startShowInterstitialTime_;
  Log("•••InterstitialClosedBeforeLevelComplete after {} secs", elapsed);
  // Only an advert that was shown, and for longer than the shortest time, is reported; the screen
  // goes on either way.
  if (didShowAd && elapsed > Adverts::kShortestInterstitial) {
    QBAnalyticsManager::instance->didShowInterstitialAd();
  }
  // A link can have led elsewhere meanwhile.
  if (UIManager::state == GameState::levelCompletedView) StartRoutine(appearing_, DelayedShow());
}

Routine LevelCompleteView::DelayedShow() {
  ViewScript::Show();
  co_await EndOfFrame();
  // The experience is added only now that the screen is up, and the climb starts with it.
  CreditForLeaderboard();
  if (IsNormalLevel()) HexfoldKit::Get().ShowCrossPromotion();
  co_await Celebrate_CR();
  if (game().solutions().autoPlayIsRunning) {
    co_await Seconds(kAutoplayDelay);
    ContinueButtonTapped();
  }
  // The offer waits for the celebration, so the multiplier does not compete with the entrance.
  if (PaysRewards()) ShowReward();
}

Routine LevelCompleteView::DelayedShowInLevelEditor() {
  ViewScript::Show();
  co_await EndOfFrame();
  co_await Celebrate_CR();
}

Routine LevelCompleteView::Celebrate_CR() {
  // The title may have a new text, and the confetti is placed by the title's position, so the
  // layout must be up to date before the next line.
  UpdateLayout(*container);
  MoveBehind(game().levelParty->node(), title->node());
  // With the interface turned off both the confetti and its sound are left out, but the jingle
  // below still plays.
  if (!AdminSettingsView::UI_is_turned_off()) {
    if (showConfetti_) game().levelParty->Play();
    if (SettingsView::instance->soundOn()) confettiSource->Play();
  }
  co_await Seconds(kJingleDelay);
  if (SettingsView::instance->soundOn()) audioSource->Play();
  if (SettingsView::instance->musicOn()) game().musicSource->Stop();
}

void LevelCompleteView::ContinueButtonTapped() {
  // With no advert due this goes straight on, by the same method that the advert calls when it
  // closes.
  if (!IsAdvertDue(false)) return ContinueAfterInterstitial(false);
  HexfoldKit::Get().ShowInterstitial(Bind(this, &LevelCompleteView::ContinueAfterInterstitial));
}

// The result is ignored: the player moves on whether or not an advert was shown.
void LevelCompleteView::ContinueAfterInterstitial(bool) {
  if (game().CheckExitToStartView(true)) return BackButtonTapped();
  game().SwitchToLevel();
}

void LevelCompleteView::RestartButtonTapped() { game().RestartButtonTapped(); }

// The experience wallet leads to the ladder that it climbs, while there is one.
void LevelCompleteView::RewardLadderButtonTapped() {
  if (!QBTune::gameGlobalsRemoteTune.XPLadder) return;
  UIManager::StateDidChange(GameState::rewardLadderView);
}

void LevelCompleteView::LeaderboardDone() {
  // The jump is kept in leaving_, so that hiding the screen within this half second cancels it.
  CallAfter(leaving_, kDelayAfterLeaderboard, [] { UIManager::instance->NextLevelTapped(); });
}

void LevelCompleteView::EndLeaderboard() {
  // A normal level leads to the next one. Other levels stay here and get the back and retry
  // buttons in place of the offer.
  if (IsNormalLevel()) return UIManager::instance->NextLevelTapped();
  difficultyView->SetActive(false);
  ShowWaysOut(true);
}

}  // namespace scoopwell
