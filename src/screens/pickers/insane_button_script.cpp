#include "screens/pickers/insane_button_script.h"

#include "core/math/qb_lerp.h"
#include "data/localization_manager.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "platform/ui/rect_transform.h"
#include "screens/pickers/insane_view.h"
#include "screens/popups/small_popup_view.h"

namespace scoopwell {
namespace {

constexpr float kHiddenX = -88;
constexpr float kShownX = -8;
constexpr float kSlideSeconds = 1;

}  // namespace

void InsaneButtonScript::OnCreate() {
  if (instance) return node().Destroy();
  instance = this;
  // Not at its start, which comes after the first `Show`.
  rTRN->SetAnchoredX(kHiddenX);
}

void InsaneButtonScript::Show() {
  if (Preferences::Get().GetInt(InsaneView::kSeenKey) == 0) return ShowInsanePopup();
  sliding_.Stop();
  rTRN->SetAnchoredX(kShownX);
}

void InsaneButtonScript::ShowInsanePopup() {
  const auto localized = LocalizationManager::GetLocalizedValue;
  SmallPopupView::instance->Setup(
      localized("INSANE LEVELS", "INSANE LEVELS"),
      localized("InsanePopupBody",
                "Congratulations! You have unlocked the super hard 'insane levels'! Good Luck!"),
      localized("OK", "OK"), std::nullopt, Bind(this, &InsaneButtonScript::PopupOkTapped),
      "Insane");
}

void InsaneButtonScript::PopupOkTapped() {
  Preferences::Get().SetInt(InsaneView::kSeenKey, 1);
  StartRoutine(sliding_, ShowCR(kSlideSeconds));
}

Routine InsaneButtonScript::ShowCR(float duration) {
  co_await Animate(duration, [&](float t) {
    rTRN->SetAnchoredX(QBLerp::EaseOutCubic(kHiddenX, kShownX, t, duration));
  });
}

}  // namespace scoopwell
