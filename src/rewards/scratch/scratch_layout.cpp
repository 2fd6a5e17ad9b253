/*
 * Builds the scratch card's screen and hands the view the parts it works with later. Everything
 * hangs in a safe zone inside the view's container: the title above, the timer panel in the
 * middle. The view is given the title's node, the panel's CanvasGroup, the time label and the
 * button, so those parts must be wired here.
 */
#include "rewards/scratch/scratch_layout.h"

#include "rewards/scratch/scratch_game_view.h"
#include "screens/layouts/game_layout.h"
#include "screens/layouts/widgets.h"

namespace scoopwell {
namespace {

// From the top the texts take 36 to 84 and 86 to 130. The button, 58 high and 22 from the bottom,
// takes 152 to 210 of the 232.
constexpr Vec2 kPanelSize{300, 232};

void AddTitle(Node& zone, ScratchGameView& view) {
  Node& title = AddBox(zone, "Title", at::TopBar(96, {70, 10}));
  AddLabel(title, Localized("Scratch Card"), at::TopBar(50), kTitle.Sized(36));
  AddLabel(title, Localized("ScratchHint", "Dig away the sand and find three of a kind!"),
           at::BottomBar(40), kOutlined.Sized(17));
  view.titleObj = &title;
}

void AddTimerPanel(Node& zone, ScratchGameView& view) {
  Node& panel = AddPanel(zone, "TimerPanel", at::Center(kPanelSize, {0, 20}));
  view.canvasGroup = &panel.Add<CanvasGroup>();
  // The offset is half of the icon's 52, so the clock sits across the panel's top edge.
  AddIcon(panel, "Clock", at::Top({52, 52}, -26), palette::kBrown);
  AddLabel(panel, Localized("ScratchNext", "Your next card is ready in"), at::TopBar(48, {20, 36}),
           kBody);
  view.timeLabel = &AddLabel(panel, "", at::TopBar(44, {20, 86}), kHeading.Sized(34));
  view.rescratchButton = AddButton(panel, "new-card", at::Bottom({236, 58}, 22),
                                   {kVideo, Localized("New Card"), "Video"})
                             .OnClick(&view, &ScratchGameView::ReScratchButtonTapped)
                             .button;
}

}  // namespace

void BuildScratchGameView(Node& node) {
  auto& view = AddView<ScratchGameView>(node);
  Node& zone = AddSafeZone(*view.container);
  AddBackButton(zone, view);
  AddTitle(zone, view);
  AddTimerPanel(zone, view);
}

}  // namespace scoopwell
