/*
 * Slides the insane levels' tab in at once for a player who knows of them, and otherwise after a
 * popup has been confirmed.
 */
#include "screens/pickers/insane_button_script.h"

#include "data/localization_manager.h"
#include "platform/scene/node.h"
#include "platform/storage/preferences.h"
#include "screens/pickers/insane_view.h"
#include "screens/popups/small_popup_view.h"

namespace scoopwell {
namespace {

constexpr float kSlideSeconds = 1;

}  // namespace

void InsaneButtonScript::OnCreate() {
  // A second copy removes itself before the base set-up, so `instance` keeps naming the first.
  if (instance) return node().Destroy();
  instance = this;
  SlideInTab::OnCreate();
}

void InsaneButtonScript::Show() {
  // `InsaneView::Show` stores the same key, so a player who has already opened that screen gets no
  // popup.
  if (Preferences::Get().GetInt(InsaneView::kSeenKey) == 0) return ShowInsanePopup();
  SlideIn(0);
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
  SlideIn(kSlideSeconds);
}

}  // namespace scoopwell
