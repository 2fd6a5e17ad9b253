/*
 * Fits the undo offer to a single answer from the adverts: with a video the button works and shows
 * the amount, and without one it is disabled and the title says so. Nothing here watches for later
 * changes, so Setup must be called again to refresh it.
 */
#include "rewards/shop/rv_undo_button_script.h"

#include "core/adverts/adverts.h"
#include "core/game_manager.h"
#include "core/qb_tune.h"
#include "data/localization_manager.h"
#include "platform/scene/node.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text.h"

namespace scoopwell {

void RVUndoButtonScript::Setup() {
  const auto localized = LocalizationManager::GetLocalizedValue;
  const bool hasVideo = GameManager::instance->adverts().IsRewardedVideoAvailable();
  button->interactable = hasVideo;
  amountLabel->SetText(std::to_string(QBTune::gameGlobalsRemoteTune.undosForRV));
  amountLabel->node().SetActive(hasVideo);
  titleLabel->SetText(
      hasVideo ? localized("Undos", "Undos")
               : localized("No video available", "No video available. Please try later."));
}

}  // namespace scoopwell
