/*
 * Builds the stage picker, the insane picker, the tab with the insane emblem and the plain level
 * picker. Both stage screens share one routine that sets up the pager, its title and its foot, and
 * differ in backdrop, in the flag given to the picker and in the buttons laid around it. The
 * builders create nodes, store pointers to them in the scripts and connect the taps; moving and
 * filling the pages is left to those scripts.
 */
#include "screens/layouts/picker_layouts.h"

#include "platform/ui/canvas.h"
#include "platform/ui/controls/slider.h"
#include "rewards/skins/skins_layout.h"
#include "screens/layouts/game_layout.h"
#include "screens/layouts/stage_page_layout.h"
#include "screens/layouts/widgets.h"
#include "screens/pickers/insane_button_script.h"
#include "screens/pickers/insane_view.h"
#include "screens/pickers/level_picker.h"
#include "screens/pickers/stage_picker.h"
#include "screens/pickers/stage_view.h"

namespace scoopwell {
namespace {

// The bars above and below the pages.
constexpr float kHeadHeight = 72;
// The foot row is 72 high and stands 12 above the edge, so its top is at 84 and 8 units stay free
// below the pages.
constexpr float kFootHeight = 92;
constexpr Vec2 kArrowSize{60, 64};
constexpr ButtonColors kInsane{Color::Hex(0x9466FF), Color::Hex(0x5B35B8), kWhite};

void AddInsaneBackdrop(Node& screen) {
  AddPicture(screen, "Pickers/InsaneSky", at::Fill()).keepAspect = false;
  AddPicture(screen, "Settings/Stars", at::Center({840, 840}));
  AddPicture(screen, "Pickers/Crags", at::BottomBar(260)).keepAspect = false;
}

// A row along the foot of the screen, with the arrows at its ends.
Node& AddFoot(Node& zone) { return AddBox(zone, "Foot", at::Bottom({kStagePageSize.x, 72}, 12)); }

// The picker is added to the pager's own node, while title, close button and foot are siblings of
// it, outside the area that takes the drags.
StagePicker2& AddPicker(ViewScript& view, Node& zone, const std::string& title, bool insane) {
  Node& pager = AddBox(zone, "Pager", at::Fill(0, kHeadHeight, 0, kFootHeight));
  pager.Add<TouchArea>(TouchArea::Drags::Yes);
  auto& picker = pager.Add<StagePicker2>(insane);
  picker.rTRN = &RectTransform::Of(AddBox(pager, "Strip", at::Size(0, 0)));
  // Has to stay the width of a page; the foot row takes its width from the same constant.
  picker.cellWidth = kStagePageSize.x;
  // Functions, not nodes: the picker can build pages and placeholders from them when it wants
  // some.
  picker.pageTemplate = BuildStagePage;
  picker.placeHolder = BuildStagePlaceholder;

  picker.emptyNote = &AddPanel(pager, "Empty", at::Center({260, 170}));
  AddPicture(*picker.emptyNote, "Pickers/ComingSoon", at::Top({160, 80}, 20));
  AddLabel(*picker.emptyNote, Localized("Coming soon"), at::BottomBar(44, {16, 16}), kHeading);

  AddLabel(zone, title, at::TopBar(52, {70, 13}), kTitle.Sized(34));
  picker.closeButton = &AddIconButton(zone, "close", at::TopLeft(kIconButton, {10, 12}), "Home")
                            .OnClick(&view, &ViewScript::HomeButtonTapped)
                            .node();
  Node& foot = AddFoot(zone);
  picker.leftButton = &AddIconButton(foot, "left", at::Left(kArrowSize), "Back")
                           .OnClick(&picker, &SnapPager::LeftButtonTapped)
                           .node();
  picker.rightButton = &AddIconButton(foot, "right", at::Right(kArrowSize), "Forward")
                            .OnClick(&picker, &SnapPager::RightButtonTapped)
                            .node();
  picker.ffButton =
      &AddButton(foot, "fast-forward", at::Center({110, 60}), {kInfo, "", "FastForward"})
           .OnClick(&picker, &StagePicker2::FFButtonTapped)
           .node();
  return picker;
}

}  // namespace

void AddDayBackdrop(Node& screen) {
  AddPicture(screen, "Loading/DaySky", at::Fill()).keepAspect = false;
  AddPicture(screen, "Pickers/Clouds", at::Top({520, 240}));
  AddPicture(screen, "Backdrops/Dunes", at::BottomBar(420)).keepAspect = false;
}

void BuildStageView(Node& node) {
  auto& view = AddView<StageView>(node);
  AddDayBackdrop(*view.container);
  view.stagePicker = &AddPicker(view, AddSafeZone(*view.container), Localized("STAGES"), false);
}

void BuildInsaneView(Node& node) {
  auto& view = AddView<InsaneView>(node);
  AddInsaneBackdrop(*view.container);
  Node& zone = AddSafeZone(*view.container);
  view.stagePicker = &AddPicker(view, zone, Localized("INSANE LEVELS"), true);
  AddPicture(zone, "Difficulty/Insane", at::TopRight({50, 50}, {11, 13}));
  // It covers the emblem while there is a skin shop.
  view.skinsbutton = &AddSkinsButton(zone, at::TopRight(kIconButton, {10, 12}))
                          .OnClick(&view, &InsaneView::SkinsButtonTapped)
                          .node();
  // The right-hand column goes down in steps of 62 units: 12, 74, 136.
  AddIconButton(zone, "shop", at::TopRight(kIconButton, {10, 74}), "Shop")
      .OnClick(&view, &ViewScript::ShopButtonTapped);
  ButtonScript& ladder =
      AddIconButton(zone, "ladder", at::TopRight(kIconButton, {10, 136}), "Ladder");
  view.xpLadderButton = &ladder.OnClick(&view, &InsaneView::RewardLadderButtonTapped).node();
  view.ladderBadge = &AddBadge(ladder.rTRN->node(), "!").animator;
  // `Find` needs the foot that `AddPicker` has made, so this must come after it, and the name must
  // stay the same in both places.
  view.playButton =
      &AddButton(*zone.Find("Foot"), "play", at::Center({140, 68}), {kPrimary, "", "Play"})
           .OnClick(&view, &InsaneView::NextLevelTapped)
           .node();
}

InsaneButtonScript& AddInsaneButton(Node& parent, ViewScript& view) {
  // The tab's left corners stay outside the screen.
  Node& holder =
      AddBox(parent, "InsaneButton", at::BottomLeft({80, 64}, {0, 120}).WithPivot({0, 0.5f}));
  auto& script = holder.Add<InsaneButtonScript>();
  script.rTRN = &RectTransform::Of(holder);
  // The left margin of -12 makes the button 92 wide in a holder of 80, and pushes its left corners
  // 12 units past the edge.
  ButtonScript& button = AddButton(holder, "insane", at::Fill(-12, 0, 0, 0), {kInsane});
  button.OnClick(&view, &ViewScript::InsaneButtonTapped);
  Node& disc =
      AddShape(button.face->node(), "Disc", at::Right({48, 48}, 8), palette::kCream, kRound).node();
  AddPicture(disc, "Difficulty/Insane", at::Fill(3));
  return script;
}

void BuildLevelPickerScreen(Node& node) {
  // Not a view like the others: the node gets its canvas here, and the picker script sits on it
  // directly.
  node.Add<Canvas>();
  auto& picker = node.Add<LevelPicker>();
  AddDayBackdrop(node);
  AddPicture(node, "Logo", at::Center({260, 200}, {0, 190}));

  Node& panel = AddPanel(node, "Panel", at::Center({310, 260}, {0, -70}));
  picker.label = &AddLabel(panel, "", at::TopBar(40, {20, 22}), kHeading);
  picker.slider = &AddSlider(panel, "level", at::Top({240, 44}, 72));
  // Levels are whole, so the slider must not stop between two of them.
  picker.slider->wholeNumbers = true;
  // Across the panel, 20 + 128 + 14 + 128 + 20 = 310, so the two buttons leave a gap of 14.
  AddButton(panel, "video", at::BottomLeft({128, 60}, {20, 56}), {kVideo, "Video", "Video"})
      .OnClick(&picker, &LevelPicker::VideoButtonTapped);
  AddButton(panel, "play", at::BottomRight({128, 60}, {20, 56}), {kPrimary, "Play", "Play"})
      .OnClick(&picker, &LevelPicker::PlayButtonTapped);
  picker.versionLabel = &AddLabel(panel, "", at::BottomBar(20, {20, 18}), kCaption);
}

}  // namespace scoopwell
