/*
 * Shows the advert kit's current cohort and switches to the one tapped. Show writes its name and
 * locks its button; CohortTapped gives the kit the new cohort, then hides the menu and reloads the
 * scene.
 */
#include "rewards/cohorts/cohort_menu_view.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "platform/base/log.h"
#include "platform/services/hexfold_kit.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/text.h"
#include "screens/buttons/button_script.h"

namespace scoopwell {

std::string_view CohortMenuView::NameOf(std::string_view cohort) {
  return cohort.empty() ? "none" : cohort;
}

std::string CohortMenuView::ButtonNameOf(std::string_view cohort) {
  return fmt::format("cohort {}", NameOf(cohort));
}

void CohortMenuView::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
}

void CohortMenuView::Show() {
  ViewScript::Show();
  const std::string& current = HexfoldKit::Get().cohort();
  currentLabel->SetText(fmt::format("NOW: {}", NameOf(current)));
  for (std::size_t i = 0; i < kCohorts.size(); ++i) {
    // A current cohort that isn't in the list leaves all buttons free to tap.
    cohortButtons[i]->button->interactable = kCohorts[i] != current;
  }
}

void CohortMenuView::CohortTapped(std::string_view cohort) {
  Log("Cohort for testing:{}", NameOf(cohort));
  // The kit gets the raw name: the button marked "none" sets an empty one.
  HexfoldKit::Get().SetCohort(std::string(cohort));
  Hide();
  GameManager::instance->ReloadScene();
}

}  // namespace scoopwell
