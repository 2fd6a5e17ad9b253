/*
 * Builds the rating panel under a given node: a title, a row of star buttons and a row of two
 * links. The LevelRatingRequest component sits on the panel itself, takes the taps of all these
 * buttons and is handed the star icons. The panel is left inactive at the end.
 */
#include "editor/rating/level_rating_request.h"
#include "platform/ui/image.h"
#include "screens/buttons/button_script.h"
#include "screens/layouts/widgets.h"

namespace scoopwell {
namespace {

constexpr Vec2 kPanelSize{330, 150};
constexpr Vec2 kStarButton{48, 48};
constexpr Vec2 kLinkButton{140, 44};

}  // namespace

void AddLevelRatingPanel(Node& parent) {
  Node& panel = AddPanel(parent, "Rating", at::Size(kPanelSize.x, kPanelSize.y));
  auto& request = panel.Add<LevelRatingRequest>();
  AddLabel(panel, Localized("Rate this level"), at::Top({300, 24}, 8));
  Node& row = AddRow(panel, "Stars", at::Top({300, kStarButton.y}, 34), 6);
  for (int k = 1; k <= LevelRatingRequest::kStars; ++k) {
    ButtonScript& star =
        AddIconButton(row, "star " + std::to_string(k), at::Center(kStarButton), "Star", kQuiet);
    // k is captured by value, since the loop is long over when a tap comes. The third button
    // passes 3, while its icon is stored at index 2.
    star.OnClick(&request, [&request, k] { request.DidTapStarButton(k); });
    request.stars[k - 1] = star.icon;
  }
  Node& links = AddRow(panel, "Links", at::Bottom({300, kLinkButton.y}, 10), 10);
  AddButton(links, "feedback", at::Center(kLinkButton), {kQuiet, Localized("Feedback"), "Info"})
      .OnClick(&request, &LevelRatingRequest::DidTapFeedbackButton);
  AddButton(links, "discussion", at::Center(kLinkButton), {kQuiet, Localized("Discuss"), "Bell"})
      .OnClick(&request, &LevelRatingRequest::DidTapSlackFeedbackButton);
  panel.SetActive(false);
}

}  // namespace scoopwell
