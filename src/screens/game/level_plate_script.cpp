/*
 * Fills in the plate's texts and picture, then runs one routine that waits, fades in, holds and
 * fades out. `Show` and `Hide` both start their routine on `fading_`, so a new one takes over from
 * the last, and `isShowing` tells whether there is still something to hide.
 */
#include "screens/game/level_plate_script.h"

#include "core/math/qb_lerp.h"
#include "data/localization_manager.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace scoopwell {
namespace {

constexpr float kDelay = 0.5f;
constexpr float kFadeInSeconds = 0.3f;
constexpr float kHoldSeconds = 0.9f;
constexpr float kFadeOutSeconds = 0.8f;

std::string DifficultyLine(int difficulty) {
  constexpr std::string_view kWords[] = {"EASY", "MEDIUM", "HARD", "INSANE"};
  // A difficulty of 3 picks `kWords[2]`, "HARD"; 0 or 5 gives an empty line.
  if (difficulty < 1 || difficulty > std::ssize(kWords)) return "";
  std::string line = LocalizationManager::GetLocalizedValue("DIFFICULTY: ", "DIFFICULTY: ");
  // A translation may lack the final space, which would run the two parts together.
  if (!line.ends_with(' ')) line += ' ';
  const std::string_view word = kWords[difficulty - 1];
  return line + LocalizationManager::GetLocalizedValue(word, word);
}

}  // namespace

void LevelPlateScript::OnCreate() {
  canvasGroup = node().Get<CanvasGroup>();
  canvasGroup->alpha = 0;
  canvasGroup->interactable = canvasGroup->blocksTouches = false;
}

void LevelPlateScript::Show(std::string levelText, int difficulty) {
  levelLabel->SetText(std::move(levelText));
  difficultyLabel->SetText(DifficultyLine(difficulty));
  ShowDifficulty(*difficultyImage, difficulty);
  canvasGroup->alpha = 0;
  StartRoutine(fading_, ShowPlate_CR());
  isShowing = true;
}

void LevelPlateScript::Hide(float duration) {
  if (!isShowing || !node().activeInScene()) return;
  StartRoutine(fading_, HidePlate_CR(duration));
}

void LevelPlateScript::HideNow() {
  fading_.Stop();
  canvasGroup->alpha = 0;
  isShowing = false;
}

void LevelPlateScript::ShowDifficulty(Image& image, int difficulty) const {
  if (difficulty >= 1 && difficulty <= std::ssize(sprites))
    image.SetPicture(sprites[difficulty - 1]);
}

Routine LevelPlateScript::ShowPlate_CR() {
  co_await Seconds(kDelay);
  co_await Animate(kFadeInSeconds, [&](float t) { canvasGroup->alpha = t / kFadeInSeconds; });
  // Unscaled, so slowing the game does not lengthen the hold. At normal speed the plate is gone
  // 0.5 + 0.3 + 0.9 + 0.8 = 2.5 seconds after `Show`.
  co_await Seconds(kHoldSeconds, Clock::Unscaled);
  co_await HidePlate_CR(kFadeOutSeconds);
}

Routine LevelPlateScript::HidePlate_CR(float duration) {
  // Cleared as the fade begins, so that a later `Hide` cannot restart it from full alpha.
  isShowing = false;
  co_await Animate(duration,
                   [&](float t) { canvasGroup->alpha = QBLerp::LinearTween(1.f, 0, t, duration); });
}

}  // namespace scoopwell
