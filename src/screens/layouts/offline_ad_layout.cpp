/*
 * Builds the house advert on a given node, as a view whose script takes the two taps. Scenery,
 * title, picture and offer card go into the view's container from back to front, and the corner
 * with the countdown comes last so that it lies on top. The script is handed pointers to the
 * countdown's label and to the close button, which share that corner.
 */
#include "screens/layouts/offline_ad_layout.h"

#include "rewards/offline_ad/offline_ad_script.h"
#include "screens/layouts/widgets.h"

namespace scoopwell {
namespace {

// The dunes' top margin of -100 makes them 100 units higher than the lower half, so they reach 100
// above the middle line while their foot stays put.
void AddScenery(Node& screen) {
  AddDim(screen);
  AddPicture(screen, "Loading/DaySky", at::Fill()).keepAspect = false;
  AddPicture(screen, "Pickers/Clouds", at::Top({520, 240}));
  AddAnimator(AddPicture(screen, "Effects/Rays", at::Size(760, 760)).node()).defaultState = "Spin";
  // The horizon keeps to the middle of the screen, so that the bucket stands on sand.
  AddPicture(AddBox(screen, "Ground",
                    {.anchorMin = Vec2(0), .anchorMax = {1, 0.5f}, .sizeDelta = Vec2(0)}),
             "Backdrops/Dunes", at::Fill(0, -100, 0, 0))
      .keepAspect = false;
}

// The close button covers the countdown's dial when it takes over.
void AddCountdown(OfflineAdScript& view) {
  Node& corner = AddBox(*view.container, "Corner", at::TopRight(kIconButton, {14, 22}));
  AddShape(corner, "Dial", at::Size(46, 46), palette::kBrown, kRound);
  view.timerText = &AddLabel(corner, "", at::Size(40, 40), kHeading.Colored(palette::kCream));
  view.closeButton = AddIconButton(corner, "close", at::Center(kIconButton), "Close")
                         .OnClick(&view, &OfflineAdScript::CloseButtonTapped)
                         .button;
}

}  // namespace

void BuildOfflineAd(Node& node) {
  auto& view = AddView<OfflineAdScript>(node);
  Node& screen = *view.container;
  AddScenery(screen);
  AddLabel(screen, Localized("More to play!"), at::Center({330, 64}, {0, 200}), kTitle);
  AddPicture(screen, "Illustrations/ToyBucket", at::Center({300, 300}, {0, 20}));

  Node& card = AddPanel(screen, "Offer", at::Center({310, 160}, {0, -215}));
  AddLabel(card, Localized("Find your next puzzle."), at::TopBar(50, {20, 14}));
  AddButton(card, "ok", at::Bottom({230, 62}, 22), {kPrimary, Localized("Take a look"), "Play"})
      .OnClick(&view, &OfflineAdScript::OKButtonTapped);
  AddCountdown(view);
}

}  // namespace scoopwell
