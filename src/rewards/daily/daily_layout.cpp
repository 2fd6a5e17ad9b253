/*
 * Builds the daily challenge popup and the two daily tabs, and hands the finished parts to the
 * scripts that drive them. BuildDailyChallengeView stacks a button-coloured panel and the card in
 * one resizable popup, and AddContent and AddCell fill the card from the title down to the text at
 * the bottom. The scripts use these pointers without checking most of them, so a part that is
 * dropped here must also go from its script.
 */
#include "rewards/daily/daily_layout.h"

#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "rewards/daily/daily_buttons.h"
#include "rewards/daily/daily_cell_script.h"
#include "rewards/daily/daily_challenge_view.h"
#include "screens/layouts/game_layout.h"
#include "screens/layouts/widgets.h"

namespace scoopwell {
namespace {

constexpr int kDays = 7;
constexpr Vec2 kPopupSize{344, 366};
constexpr Vec2 kCellSize{44, 58};
constexpr float kCellSpacing = 3;
// The tabs stand above the insane levels' one, on the same edge.
constexpr Vec2 kTabSize{80, 64};
// The tabs lie 90 apart and are 64 high, which leaves 26 between them. The upper tab's countdown
// hangs 16 below its edge, so 10 stay free.
constexpr float kChallengeTabBottom = 300;
constexpr float kMinigameTabBottom = 210;
// Wide enough for its word.
constexpr Vec2 kNewBadgeSize{44, 26};

// The colour of the daily challenge button, which the popup grows out of.
constexpr ButtonColors kChallengeColors = kInfo;
constexpr ButtonColors kMinigameColors{palette::kPink, Color::Hex(0xC9508A), kWhite};

void AddCell(Node& row, DailyChallengeView& view, int day) {
  Node& holder = AddBox(row, "Day", at::Size(kCellSize.x, kCellSize.y));
  auto& cell = holder.Add<DailyCellScript>();
  // Behind the button: a ring round the day that is to be played.
  Image& marker = AddShape(holder, "Current", at::Fill(-4), palette::kYellow, 20);
  AddAnimator(marker.node()).defaultState = "Alert";
  cell.currentImage = &marker;

  ButtonScript& button = AddButton(holder, "day " + std::to_string(day), at::Fill(), {kPlain, ""});
  button.OnClick(&cell, &DailyCellScript::DailyCellButtonTapped);
  // The cell has its own label on the face, which UpdateCell shows and hides, so the button's is
  // switched off.
  if (button.label) button.label->node().SetActive(false);
  // UpdateCell colours this face to show the state of the day.
  cell.buttonImage = button.face;
  Node& face = button.face->node();
  cell.statusImage = &AddIcon(face, "Lock", at::Center({24, 24}));
  // The number is the cell's place in the row, from 1 to 7, and not the level's id. It is written
  // once here, and the cell script does not change it.
  cell.levelLabel = &AddLabel(face, std::to_string(day), at::Fill(2), kOutlined.Sized(20));

  cell.lockSprite = "Icons/Lock";
  cell.playSprite = "Icons/Play";
  cell.checkSprite = "Icons/Check";
  cell.rvSprite = "Icons/Video";
  cell.solvedColor = palette::kGreen;
  cell.skippedColor = palette::kOrange;
  cell.lockedColor = palette::kTan;
  cell.currentColor = palette::kBlue;
  // Must follow the assignments above: it draws the cell at once, using the images, the label, the
  // pictures and the colours.
  cell.SetupLockedFutureCell();
  // The order of adding is the order in which SetupView deals out the days, so the leftmost cell
  // gets the oldest.
  view.dailyCells.push_back(&cell);
}

// Returns the label of the number, which SetupView overwrites; the caption and icon stay as they
// are. The text starts at 54, clear of the icon, which ends at 12 + 34 = 46.
Text& AddStreak(Node& row, const std::string& caption, std::string_view icon) {
  Node& box = AddShape(row, "Streak", at::Size(150, 74), palette::kSand, 18).node();
  AddIcon(box, icon, at::Left({34, 34}, 12), palette::kOrange);
  AddLabel(box, caption, at::Fill(54, 8, 8, 40), kCaption.Aligned(Align::Left));
  return AddLabel(box, "0", at::Fill(54, 28, 8, 6), kHeading.Aligned(Align::Left));
}

void AddContent(Node& content, DailyChallengeView& view) {
  Node& title = AddRow(content, "Title", at::TopBar(40, {20, 22}), 8);
  AddPicture(title, "Daily/Challenge", at::Size(36, 36));
  AddLabel(title, Localized("daily challenge title", "DAILY CHALLENGE"), at::Size(240, 40),
           kHeading);
  AddLabel(content,
           Localized("daily challenge body", "A new level every day. Solve them day after day!"),
           at::TopBar(44, {26, 70}));

  // Seven cells of 44 and six gaps of 3 make 326, which leaves 18 of the popup's width of 344. A
  // wider cell or gap has to fit in that.
  Node& cells = AddRow(
      content, "Days",
      at::Top({kDays * kCellSize.x + (kDays - 1) * kCellSpacing, kCellSize.y}, 132), kCellSpacing);
  for (int day = 1; day <= kDays; ++day) AddCell(cells, view, day);

  // Two boxes of 150 and the gap of 16 make the width of 316.
  Node& streaks = AddRow(content, "Streaks", at::Top({316, 74}, 216), 16);
  view.winStreak = &AddStreak(streaks, Localized("daily streak", "STREAK"), "Star");
  view.bestStreak = &AddStreak(streaks, Localized("daily best streak", "BEST STREAK"), "Trophy");

  view.bottomText = &AddLabel(content, "", at::BottomBar(40, {20, 24}), kHeading.Sized(20));
}

}  // namespace

void BuildDailyChallengeView(Node& node) {
  auto& view = AddView<DailyChallengeView>(node, Backdrop::Dim);
  Node& zone = AddSafeZone(*view.container);
  Node& popup = AddBox(zone, "Popup", at::Center(kPopupSize, {0, 30}));
  // The view's OnCreate reads the open position and size from this rectangle, so it has to be set,
  // with its final placement, before OnCreate runs.
  view.popupRect = &RectTransform::Of(popup);

  // The blue panel and the card are separate children of the popup, each with its own group: both
  // follow its rectangle while one fades out and the other fades in.
  Node& blue = AddBox(popup, "BluePanel");
  view.bluePanel = &blue.Add<CanvasGroup>();
  AddShape(blue, "Lip", at::Fill(), kChallengeColors.lip, 18);
  AddShape(blue, "Face", at::Fill(0, 0, 0, 4), kChallengeColors.face, 18);

  Node& card = AddBox(popup, "Card");
  view.popupCG = &card.Add<CanvasGroup>();
  Node& panel = AddPanel(card, "Panel", at::Fill());
  // A group of its own inside the card lets the panel grow and fade in while its contents, the
  // close button among them, wait for the full size.
  Node& content = AddBox(panel, "Content");
  view.popupContentCG = &content.Add<CanvasGroup>();
  AddContent(content, view);

  AddIconButton(content, "close", at::TopRight({42, 46}, {-10, -12}), "Close", kDanger)
      .OnClick(&view, &DailyChallengeView::CloseButtonTapped);
}

namespace {

// Builds either tab. Script can be any component that has DailyButtonTapped and the members
// assigned below under the same names.
template <typename Script>
Script& AddDailyTab(Node& parent, std::string name, float bottom, const ButtonColors& colors,
                    std::string_view picture) {
  // The tab's left corners stay outside the screen.
  Node& holder =
      AddBox(parent, "DailyTab", at::BottomLeft(kTabSize, {0, bottom}).WithPivot({0, 0.5f}));
  auto& script = holder.Add<Script>();
  // For the challenge tab, this is the rectangle that the popup grows out of and shrinks back
  // into.
  script.rTRN = &RectTransform::Of(holder);
  ButtonScript& button = AddButton(holder, std::move(name), at::Fill(-12, 0, 0, 0), {colors});
  button.OnClick(&script, &Script::DailyButtonTapped);
  Node& disc =
      AddShape(button.face->node(), "Disc", at::Right({48, 48}, 8), palette::kCream, kRound).node();
  AddPicture(disc, picture, at::Fill(5));

  Badge fresh = AddBadge(holder, Localized("daily new", "NEW"));
  RectTransform::Of(fresh.node).SetSize(kNewBadgeSize);
  fresh.label.style.size = 12;
  script.newBadge = &fresh.node;
  Badge done = AddBadge(holder, "", palette::kGreen);
  AddIcon(done.node, "Check", at::Fill(6));
  script.doneBadge = &done.node;
  // The badges stick out of the tab, so they would peek in while it waits outside the screen.
  // Showing the tab sets them.
  fresh.node.SetActive(false);
  done.node.SetActive(false);

  Node& countdown =
      AddShape(holder, "Countdown", at::Bottom({76, 22}, -16), palette::kBrown, kRound).node();
  script.countdownBG = &countdown;
  script.countdownLabel = &AddLabel(countdown, "", at::Fill(4, 1, 4, 1), {14, kWhite});
  // Keeps the time on one line in the narrow strip, which is 22 high.
  script.countdownLabel->style.wrap = false;
  return script;
}

}  // namespace

DailyChallengeButtonScript& AddDailyChallengeButton(Node& parent) {
  return AddDailyTab<DailyChallengeButtonScript>(parent, "daily-challenge", kChallengeTabBottom,
                                                 kChallengeColors, "Daily/Challenge");
}

DailyMinigameButtonScript& AddDailyMinigameButton(Node& parent) {
  return AddDailyTab<DailyMinigameButtonScript>(parent, "daily-game", kMinigameTabBottom,
                                                kMinigameColors, "Daily/Minigame");
}

}  // namespace scoopwell
