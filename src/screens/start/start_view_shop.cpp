// StartView: the shop button, and how the player learns of the day's free solution.
#include "core/qb_tune.h"
#include "data/localization_manager.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "platform/ui/animator.h"
#include "rewards/shop/rv_hint_button_script.h"
#include "screens/popups/small_popup_view.h"
#include "screens/start/progress_hop.h"
#include "screens/start/start_view.h"

namespace scoopwell {
namespace {

constexpr std::string_view kSeenDayKey = "SeenDailyRVDay";
constexpr std::string_view kSeenPopupKey = "HasSeenDailyRV";

}  // namespace

void StartView::ShopButtonTapped() {
  if (!hop->leadsToChest()) ViewScript::ShopButtonTapped();
}

void StartView::SetSeenDailyRVDay(int day) { Preferences::Get().SetInt(kSeenDayKey, day); }

void StartView::AnnounceFreeSolution() {
  Preferences& preferences = Preferences::Get();
  const bool isNews = QBTune::gameGlobalsRemoteTune.dailyRVSolution &&
                      RVHintButtonScript::IsUntakenToday() &&
                      preferences.GetInt(kSeenDayKey) < RVHintButtonScript::GetCurrentDay();
  shopBadge->node().SetActive(isNews);
  if (!isNews) return;
  shopBadge->Play("BigBounce");

  // A chest is about to open a popup of its own, so this one keeps for the next time.
  if (preferences.GetInt(kSeenPopupKey) == 1 || hop->leadsToChest()) return;
  const auto localized = LocalizationManager::GetLocalizedValue;
  SmallPopupView::instance->Setup(
      localized("Free Solution", "Free Solution"),
      localized("Get a free Solution every day! Watch a video in the Shop.",
                "Get a free Solution every day! Watch a video in the Shop."),
      localized("OK", "OK"), "NO", Bind(this, &StartView::ShopButtonTapped), "RVHint");
  preferences.SetInt(kSeenPopupKey, 1);
}

}  // namespace scoopwell
