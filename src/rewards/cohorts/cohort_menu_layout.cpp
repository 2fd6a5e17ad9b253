/*
 * Builds the cohort menu: a centred panel with a heading, the current cohort, a grid of buttons
 * and a way to close it. It also fills the view's currentLabel and cohortButtons, which Show uses,
 * so it must run before the menu is first shown.
 */
#include "rewards/cohorts/cohort_menu_layout.h"

#include "rewards/cohorts/cohort_menu_view.h"
#include "screens/layouts/widgets.h"

namespace scoopwell {
namespace {

constexpr Vec2 kPanel{310, 362};
// Two buttons and a gap take 280 of the 282 units between the grid's side margins.
constexpr Vec2 kCohortButton{136, 46};
constexpr float kSpacing = 8;

}  // namespace

void BuildCohortMenuView(Node& node) {
  auto& view = AddView<CohortMenuView>(node, Backdrop::Dim);
  Node& panel = AddPanel(*view.container, "Panel", at::Center(kPanel));
  AddLabel(panel, "TEST COHORT", at::TopBar(36, {20, 18}), kHeading);
  view.currentLabel = &AddLabel(panel, "", at::TopBar(24, {20, 56}), kBody);
  Node& grid = AddGrid(panel, "Cohorts", at::Fill(14, 88, 14, 14), 2, kSpacing);
  for (const std::string_view cohort : CohortMenuView::kCohorts) {
    const std::string text(CohortMenuView::NameOf(cohort));
    ButtonScript& button = AddButton(grid, CohortMenuView::ButtonNameOf(cohort),
                                     at::Center(kCohortButton), {kQuiet, text});
    // The name is captured by value, since the loop variable is gone when the tap comes.
    button.OnClick(&view, [&view, cohort] { view.CohortTapped(cohort); });
    view.cohortButtons.push_back(&button);
  }
  AddIconButton(panel, "close", at::TopRight({44, 48}, {-14, -16}), "Close", kDanger)
      .OnClick(&view, &ViewScript::Hide);
}

}  // namespace scoopwell
