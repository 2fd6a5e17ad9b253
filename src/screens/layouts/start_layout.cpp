/*
 * Builds the start screen on one node, which carries the view, the world scroll, the progress hop
 * and the stage banner as components that point to each other where they need to. AddView comes
 * first, since it creates the container that everything visible goes into. The fog is laid down
 * before the safe zone and so lies behind the banner, the popup and the buttons. The helpers wire
 * each tap to the view or the banner and store the parts that these change later; the texts left
 * empty here are theirs to fill.
 */
#include "screens/layouts/start_layout.h"

#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"
#include "rewards/daily/daily_layout.h"
#include "rewards/skins/skins_layout.h"
#include "screens/layouts/game_layout.h"
#include "screens/layouts/picker_layouts.h"
#include "screens/layouts/widgets.h"
#include "screens/start/progress_hop.h"
#include "screens/start/stage_banner.h"
#include "screens/start/start_view.h"
#include "screens/start/world_scroll.h"

namespace scoopwell {
namespace {

// The share of the screen, from the top.
constexpr float kFogShare = 0.27f;
constexpr Vec2 kEdgeMargin{10, 12};
constexpr float kSideButtonSpacing = 12;

void AddBanner(Node& parent, StageBanner& banner) {
  Image& board = AddPicture(parent, "World/Banner", at::Top({232, 84}, 4));
  banner.stageBanner = &board.node();
  banner.worldLabel = &AddLabel(board.node(), "", at::Top({92, 20}, 5), {14, kWhite});
  banner.stageLabel = &AddLabel(board.node(), "", at::Top({186, 36}, 30), kHeading.Sized(25));
}

// The offsets depend on each other. The medal is 64 high and starts 34 above the panel, so it ends
// 30 below the edge, and the title starts at 34 and ends at 70. The text starts at 74 and stops 86
// above the bottom, 10 clear of the buttons, whose top is at 20 + 56 = 76. Both buttons share one
// place, so only one of them should be active at a time.
void AddLockedStagePopup(Node& parent, StageBanner& banner) {
  Node& panel = AddPanel(parent, "LockedStage", at::Center({250, 262}, {0, 96}));
  banner.lockedStagePopup = &panel;
  Node& medal = AddShape(panel, "Medal", at::Top({64, 64}, -34), palette::kCream, kRound).node();
  AddShape(medal, "Face", at::Fill(5), palette::kOrange, kRound);
  AddIcon(medal, "Lock", at::Fill(16));
  banner.lockedStageTitle = &AddLabel(panel, "", at::TopBar(36, {16, 34}), kHeading);
  banner.lockedStageText = &AddLabel(panel, "", at::Fill(18, 74, 18, 86));

  const Placement place = at::Bottom({196, 56}, 20);
  banner.notifyButton = AddButton(panel, "notify", place, {kInfo, Localized("Notify me"), "Bell"})
                            .OnClick(&banner, &StageBanner::NotifyButtonTapped)
                            .button;
  banner.upgradeButton = AddButton(panel, "update", place, {kPrimary, Localized("Update")})
                             .OnClick(&banner, &StageBanner::UpdateButtonTapped)
                             .button;
}

// The rim is a sibling of the button, not a part of it, so it stays put when the button sinks. It
// shows 6 units on each side: (236 - 224) / 2 across, and 22 - 16 below. Change both placements
// together.
void AddPlayButton(Node& zone, StartView& view) {
  // Parts it from the green of the meadows and of the solved levels.
  AddShape(zone, "PlayRim", at::Bottom({236, 82}, 16), palette::kCream, 24);
  ButtonScript& play =
      AddButton(zone, "play", at::Bottom({224, 70}, 22), {kPrimary, Localized("Level"), "Play"});
  view.playButtonAnim = play.OnClick(&view, &StartView::PlayButtonTapped).animator;
  view.levelLabel = play.label;
  // A level's name is read at a glance: in a longer language it shrinks rather than breaks.
  play.label->style.wrap = false;
}

// The buttons of a side hang below each other from its upper corner, and close up when one is
// inactive.
Node& AddSide(Node& zone, std::string name, const Placement& corner) {
  Node& side = AddColumn(zone, std::move(name), corner, kSideButtonSpacing);
  // Columns centre their children by default, which would leave the buttons halfway down the 480
  // units. From the top, each button takes 56 + 12 = 68 units: the editor button, fourth on the
  // right, starts at 204, or at 136 while the ladder is inactive.
  side.Get<LayoutGroup>()->arrangement.align = {0.5f, 1};
  return side;
}

ButtonScript& AddSideButton(Node& side, std::string name, std::string icon) {
  // The column decides where the button goes; the placement matters for its size.
  return AddIconButton(side, std::move(name), at::Center(kIconButton), std::move(icon));
}

void AddSideButtons(Node& zone, StartView& view) {
  const Vec2 size(kIconButton.x, 480);
  Node& left = AddSide(zone, "LeftSide", at::TopLeft(size, kEdgeMargin));
  AddSideButton(left, "stages", "Stages").OnClick(&view, &ViewScript::StageButtonTapped);
  view.skinsbutton = &AddSkinsButton(left, at::Center(kIconButton))
                          .OnClick(&view, &StartView::SkinsButtonTapped)
                          .node();

  Node& right = AddSide(zone, "RightSide", at::TopRight(size, kEdgeMargin));
  AddSideButton(right, "settings", "Settings").OnClick(&view, &ViewScript::SettingsButtonTapped);
  ButtonScript& shop = AddSideButton(right, "shop", "Shop");
  shop.OnClick(&view, &StartView::ShopButtonTapped);
  // Hung under the button's own `rTRN`, so the badge goes with the button. The view keeps just the
  // animator.
  view.shopBadge = &AddBadge(shop.rTRN->node(), "1").animator;
  ButtonScript& ladder = AddSideButton(right, "ladder", "Ladder");
  view.xpLadderButton = &ladder.OnClick(&view, &StartView::RewardLadderButtonTapped).node();
  view.ladderBadge = &AddBadge(ladder.rTRN->node(), "!").animator;
  view.levelEditorButton = &AddSideButton(right, "editor", "Edit")
                                .OnClick(&view, &StartView::LevelEditorButtonTapped)
                                .node();
}

}  // namespace

void BuildStartView(Node& node) {
  auto& view = AddView<StartView>(node);
  view.scroll = &node.Add<WorldScroll>();
  view.hop = &node.Add<ProgressHop>();
  view.scroll->view = view.hop->view = &view;
  StageBanner& banner = *(view.banner = &node.Add<StageBanner>());

  Placement fog = at::Fill();
  // The lower anchor rises to 1 - 0.27 = 0.73 of the height, so the fog keeps its share on a
  // screen of any height.
  fog.anchorMin.y = 1 - kFogShare;
  banner.fogImage = &AddPicture(*view.container, "World/Fog", fog);
  banner.fogImage->keepAspect = false;
  Node& zone = AddSafeZone(*view.container);
  Node& stage = AddBox(zone, "Stage");
  // The group holds the banner and the popup but not the buttons, so a change to it leaves those
  // as they are.
  banner.stageCanvas = &stage.Add<CanvasGroup>();
  AddBanner(stage, banner);
  AddLockedStagePopup(stage, banner);
  AddPlayButton(zone, view);
  AddSideButtons(zone, view);
  view.insaneButton = &AddInsaneButton(zone, view);
  view.dailyMinigameButton = &AddDailyMinigameButton(zone);
  view.dailyChallengeButton = &AddDailyChallengeButton(zone);
}

}  // namespace scoopwell
