/*
 * Shows the title, or the locked popup, of the section that the start view has scrolled to, and
 * tints fog and light to match. `Follow` takes each new scroll position: a change of index goes to
 * `Announce`, while fading and colours are worked out on every call. For a stage not yet released,
 * `ShowTimeLeft` calls itself again each second through `countdown_`. `lastIndex_` tells the
 * countdown and the colours which section is meant.
 */
#include "screens/start/stage_banner.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/game_manager.h"
#include "core/math/number_formats.h"
#include "core/math/qb_lerp.h"
#include "core/math/qb_math.h"
#include "data/localization_manager.h"
#include "platform/render/light.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "rewards/notifications/qb_notification_manager.h"
#include "screens/start/start_view.h"
#include "screens/world/new_stage_script.h"
#include "screens/world/stage_manager.h"

namespace scoopwell {
namespace {

// How far from the middle of its section the banner begins to fade, and is gone.
constexpr float kFadeFrom = 15;
constexpr float kFadeTo = 20;

constexpr auto Localized = LocalizationManager::GetLocalizedValue;

// The nearest one, for an index outside the world.
NewStageScript& SectionAt(int index) {
  const std::vector<NewStageScript*>& sections = StageManager::instance->stageScripts;
  // With 12 sections, -1 gives the first and 12 the last. There has to be at least one section.
  return *sections[std::clamp<int>(index, 0, sections.size() - 1)];
}

}  // namespace

void StageBanner::Follow(int index, float posY) {
  // The exchange stores the index before `Announce` runs, which matters because `ShowTimeLeft`
  // reads `lastIndex_`.
  if (std::exchange(lastIndex_, index) != index) Announce(SectionAt(index));
  const float above = posY - SectionAt(index).node().localPosition().y;
  const float faded = QBMath::ProgressInIntervall(std::abs(above), kFadeFrom, kFadeTo);
  stageCanvas->alpha = QBLerp::EaseInOutCubic(1.f, 0.f, faded, 1);
  BlendAtmosphere(above);
}

void StageBanner::Forget() {
  countdown_.Stop();
  // No section has this index, so the next `Follow` announces its section even if it is the same
  // one as before.
  lastIndex_ = -1;
}

void StageBanner::Announce(NewStageScript& section) {
  // The last section's countdown would otherwise go on writing to the shared text.
  countdown_.Stop();
  stageLabel->SetText(section.stage.title);
  lockedStageTitle->SetText(section.stage.title);
  worldLabel->SetText(fmt::format("{} {}", Localized("WORLD", "WORLD"), section.stageNumber));

  const bool waiting = section.secondsTilRelease > 0;
  // Waiting goes first: a section that also requires an update shows its countdown and no upgrade
  // button until the time is up.
  const bool closed = waiting || section.requireUpdate;
  stageBanner->SetActive(!closed);
  lockedStagePopup->SetActive(closed);
  if (!closed) return;
  notifyButton->node().SetActive(waiting && !QBNotificationManager::NotificationsAccepted());
  upgradeButton->node().SetActive(!waiting);
  if (waiting) return ShowTimeLeft();
  lockedStageText->SetText(Localized(
      "NeedUpdate",
      "You need a newer version to play these levels. Please update the app in App Store."));
}

// The new scene's section has no time left to count, whether its stage is out by then or not, so
// this reloads only once.
void StageBanner::ShowTimeLeft() {
  const int seconds = SectionAt(lastIndex_).stage.SecondsTilRelease(false);
  // While another view is in front, the text stays at zero and the check is repeated each second,
  // so the reload waits until the start view is back.
  if (seconds <= 0 && StartView::instance->IsInFront()) return GameManager::instance->ReloadScene();
  lockedStageText->SetText(Localized("SoonReleased", "This stage will be released soon.\n") + "\n" +
                           ToTimeLeft(std::max(seconds, 0)));
  CallAfter(countdown_, 1, Bind(this, &StageBanner::ShowTimeLeft));
}

void StageBanner::BlendAtmosphere(float above) {
  const NewStageScript& here = SectionAt(lastIndex_);
  // At the world's ends the neighbour is the section itself: index 0 with a negative `above` asks
  // for -1 and gets 0, so the colours stay as they are.
  const NewStageScript& neighbour = SectionAt(lastIndex_ + (above > 0 ? 1 : -1));
  const float way = QBMath::ProgressInIntervall(std::abs(above), 0, NewStageScript::kStageHeight);
  fogImage->color = QBLerp::EaseInOutCubic(here.fogColor, neighbour.fogColor, way, 1);
  StageManager::instance->sagaLight->color =
      QBLerp::EaseInOutCubic(here.lightColor, neighbour.lightColor, way, 1);
}

void StageBanner::NotifyButtonTapped() {
  QBNotificationManager::RequestPermission();
  // One request is enough, so the button takes no second tap.
  notifyButton->interactable = false;
}

void StageBanner::UpdateButtonTapped() { GameManager::instance->UpdateButtonTapped(); }

}  // namespace scoopwell
