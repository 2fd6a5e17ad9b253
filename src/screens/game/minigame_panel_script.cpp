#include "screens/game/minigame_panel_script.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/math/qb_lerp.h"
#include "core/qb_tune.h"
#include "data/local_db.h"
#include "data/localization_manager.h"
#include "data/player_data.h"
#include "platform/base/log.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "rewards/daily/daily_minigame.h"
#include "screens/results/level_complete_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// Moments far ahead are stored as the furthest that fits.
int Stored(std::int64_t seconds) {
  return static_cast<int>(std::min<std::int64_t>(seconds, std::numeric_limits<int>::max()));
}

constexpr float kShowDelay = 0.5f;
constexpr float kFadeInSeconds = 0.3f;
// The result screen takes the top of the screen over, and the panel moves out of its way.
constexpr float kMoveFadeSeconds = 0.3f;
// The clock hurries the player over its last seconds.
constexpr int kHurrySeconds = 5;
// Two seconds more than the clock shows, so that the last shot can still drop.
constexpr int kExtraSeconds = 2;

// Physics steps in a second, to the nearest whole number (halves to the even one).
int StepsPerSecond() {
  const float step = Time::Get().step();
  if (!(step > 0)) return 0;
  return static_cast<int>(std::nearbyint(1 / step));
}

std::string Localized(std::string_view key, std::string_view english) {
  return LocalizationManager::GetLocalizedValue(key, english);
}

}  // namespace

void MinigamePanelScript::OnCreate() {
  canvasGroup = node().Get<CanvasGroup>();
  canvasGroup->alpha = 0;
  canvasGroup->interactable = canvasGroup->blocksTouches = false;
}

void MinigamePanelScript::Show1(const std::optional<LevelStats>& lvl) {
  score = 0;
  UpdateBestScore(*GameManager::instance->levelData, lvl);
  UpdateScore(0);
  secsLeft = -1;
  canvasGroup->alpha = 0;
  RectTransform::Of(node()).SetPlacement(inPlay);
  StartRoutine(fading_, ShowPlate_CR());
  isShowing = true;

  framesPerSec = StepsPerSecond();
  framesLeft = framesPerSec * (GameGlobals::miniGameDuration + kExtraSeconds);
  UpdateTime(framesLeft);
}

void MinigamePanelScript::Reset() {
  if (!running()) return;
  Show1(GameManager::instance->localDB->GetLevelStats(PlayerData::level_id()));
}

void MinigamePanelScript::AddScore(int points) {
  // The result is taken when the game ends, so a ball still in the air then counts for nothing.
  if (UIManager::state != GameState::gameView) return;
  score += points;
  UpdateScore(score);
  if (scoreAnimator) scoreAnimator->Play("Bounce");
}

void MinigamePanelScript::UpdateBestScore(LevelData& levelData,
                                          const std::optional<LevelStats>& lvl) {
  // A target of nothing would be won before the first shot.
  if (levelData.scoreToBeat <= 0) levelData.scoreToBeat = kDefaultScoreToBeat;
  scoreToBeat = levelData.scoreToBeat;
  if (lvl && lvl->p1 >= scoreToBeat) {
    bestLabel->SetText(fmt::format("{}{}", Localized("BEST: ", "BEST: "), lvl->p1));
  } else {
    bestLabel->SetText(
        fmt::format("{}{}", Localized("SCORE TO BEAT: ", "SCORE TO BEAT: "), scoreToBeat));
  }
}

void MinigamePanelScript::UpdateScore(int points) {
  scoreLabel->SetText(fmt::format("{}{}", Localized("SCORE: ", "SCORE: "), points));
}

void MinigamePanelScript::UpdateTime(int frames) {
  // Toward zero, so that the last second ends with the budget.
  int secs = framesPerSec > 0 ? frames / framesPerSec : 0;
  if (secs == secsLeft) return;
  secs = std::min(secs, GameGlobals::miniGameDuration);
  if (secs >= 0) timeLabel->SetText(fmt::format("{:02}:{:02}", secs / 60, secs % 60));
  const bool hurry = secs >= 0 && secs < kHurrySeconds && secsLeft > secs;
  secsLeft = secs;
  if (hurry && timeAnimator) timeAnimator->Play("Bounce");
}

void MinigamePanelScript::OnStep() {
  --framesLeft;
  UpdateTime(framesLeft);
  if (framesLeft == 0) Log("time is out");
}

void MinigamePanelScript::MinigameCompleted() {
  const int level_id = PlayerData::level_id();
  int bestScoreBefore = 0;
  const bool firstSolve = GameManager::instance->localDB->DidSolveMinigameLevel(
      level_id, score, scoreToBeat, bestScoreBefore);
  UIManager::instance->MinigameCompleted(level_id);
  LevelCompleteView::instance->SetupMinigameResult(score, bestScoreBefore, scoreToBeat, firstSolve,
                                                   GetTimeLeftToNextMinigame(false), level_id);
  if (isShowing && node().activeInScene()) StartRoutine(fading_, MoveToResult_CR());
}

void MinigamePanelScript::Hide(float duration) {
  if (!isShowing || !node().activeInScene()) return;
  StartRoutine(fading_, HidePlate_CR(duration));
  isShowing = false;
}

Routine MinigamePanelScript::ShowPlate_CR() {
  co_await Seconds(kShowDelay);
  canvasGroup->alpha = 0;
  co_await Animate(kFadeInSeconds, [&](float t) { canvasGroup->alpha = t / kFadeInSeconds; });
  canvasGroup->alpha = 1;
}

Routine MinigamePanelScript::MoveToResult_CR() {
  co_await HidePlate_CR(kMoveFadeSeconds);
  RectTransform::Of(node()).SetPlacement(atResult);
  co_await Animate(kMoveFadeSeconds, [&](float t) { canvasGroup->alpha = t / kMoveFadeSeconds; });
  canvasGroup->alpha = 1;
}

Routine MinigamePanelScript::HidePlate_CR(float duration) {
  if (duration > 0) {
    co_await Animate(
        duration, [&](float t) { canvasGroup->alpha = QBLerp::LinearTween(1.f, 0, t, duration); });
  }
  canvasGroup->alpha = 0;
}

int MinigamePanelScript::SecondsBetweenDaily() {
  const int tuned = QBTune::gameGlobalsRemoteTune.secsBetweenDaily;
  if (tuned > 0) return tuned;
  // A day that never ends would never let the counter catch up.
  const int fallback = GameGlobalsRemote{}.secsBetweenDaily;
  LogWarning("secsBetweenDaily {} is no length of day; using {}", tuned, fallback);
  return fallback;
}

int MinigamePanelScript::GetTimeLeftToNextMinigame(bool checkIfPassed) {
  Preferences& prefs = Preferences::Get();
  const int now = PlayerData::SecondsOnDailyClock();
  const int interval = SecondsBetweenDaily();
  if (!prefs.HasKey(kNextUnlockKey))
    prefs.SetInt(kNextUnlockKey, Stored(std::int64_t{now} + interval));

  const int unlock = prefs.GetInt(kNextUnlockKey, now);
  if (unlock >= now) return unlock - now;
  if (!checkIfPassed) return 0;

  // The first whole step of days at or after now: after a long absence, as many days as needed.
  const std::int64_t behind = std::int64_t{now} - unlock;
  const std::int64_t days = (behind + interval - 1) / interval;
  prefs.SetInt(kNextUnlockKey, Stored(unlock + days * interval));
  prefs.SetInt(kDayKey, Stored(prefs.GetInt(kDayKey, 0) + days));
  if (GameManager::instance) GameManager::instance->daily().CheckDailyMiniGame(true);
  return 0;
}

}  // namespace scoopwell
