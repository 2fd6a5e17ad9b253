/*
 * Starts a timed call on touch and, when it comes due, shows the cohort menu if one has been
 * created.
 */
#include "rewards/cohorts/trigger_cohort_menu.h"

#include "rewards/cohorts/cohort_menu_view.h"

namespace scoopwell {

void TriggerCohortMenu::OnPointerDown(const PointerEvent&) {
  CallAfter(pending_, kHoldSeconds, Bind(this, &TriggerCohortMenu::ShowCohortDebugMenu));
}

void TriggerCohortMenu::ShowCohortDebugMenu() {
  if (CohortMenuView::instance) CohortMenuView::instance->Show();
}

}  // namespace scoopwell
