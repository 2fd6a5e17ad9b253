// The level-complete screen's countdown to the next daily game, on the daily clock.

#include "core/math/number_formats.h"
#include "data/localization_manager.h"
#include "data/text_forms.h"
#include "platform/ui/text.h"
#include "screens/game/minigame_panel_script.h"
#include "screens/results/level_complete_view.h"

namespace scoopwell {

Routine LevelCompleteView::TomorrowTimerCR() {
  // Read once: the screen counts on its own, and the day moves on elsewhere.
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

}  // namespace scoopwell
