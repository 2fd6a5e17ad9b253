/*
 * Builds the screens for a won and a lost level. The won one stacks banner, reward, leaderboard,
 * rating, offers and buttons in a single column, in the order of the calls, and hands their nodes
 * to the view, which can then switch parts on and off. Many parts spring up with delays of their
 * own, so the screen fills in step by step. The leaderboard has a moving list behind a fixed row
 * for the player, whose name can be edited in place. The lost one places its parts at fixed
 * offsets from the centre.
 */
#include "screens/layouts/result_layouts.h"

#include "core/math/qb_lerp.h"
#include "data/player_data.h"
#include "editor/rating/level_rating_request.h"
#include "platform/audio/audio_source.h"
#include "platform/render/picture.h"
#include "platform/services/hexfold_kit.h"
#include "platform/ui/controls/input_field.h"
#include "rewards/wallets/wallet_layout.h"
#include "screens/effects/star_party.h"
#include "screens/layouts/game_layout.h"
#include "screens/layouts/star_party_layout.h"
#include "screens/results/game_over_view.h"
#include "screens/results/leaderboard_cell.h"
#include "screens/results/leaderboard_script.h"
#include "screens/results/level_complete_view.h"
#include "screens/settings/edit_name_script.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

constexpr Vec2 kMainButton{236, 68};
constexpr Vec2 kSideButton{200, 54};

// The leaderboard shows two players below the player and two above.
constexpr float kBoardWidth = 330;
constexpr float kBoardPadding = 7;
constexpr float kRowsShown = 5;
constexpr float kWindowHeight = kRowsShown * LeaderboardCell::kHeight;
// Where the player's row stands in the moving list: three rows below it are drawn under the window.
constexpr float kMyRowHeight = 3 * LeaderboardCell::kHeight;
constexpr int kLongestName = 20;

// The node springs up from nothing, `delay` seconds after it appears.
void SpringUp(Node& node, float delay = 0) {
  // The delay is part of the animation's length, as `t` runs over both. With a delay of 0.2 the
  // whole takes 0.55 s: at t = 0.5 the spring is 0.275 - 0.2 = 0.075 s in, and at t = 1 it is at
  // its full 0.35 s. Until the delay is over, `elapsed` is held at 0 and the node stays at a
  // hundredth of its size.
  constexpr float kSeconds = 0.35f;
  constexpr float kOvershoot = 2;
  const auto spring = [delay](Pose& pose, float t) {
    const float elapsed = std::max(t * (delay + kSeconds) - delay, 0.f);
    pose.scale = Vec3(QBLerp::EaseOutBack(0.01f, 1, elapsed, kOvershoot, kSeconds));
  };
  AddAnimator(node).AddState("Appear", {delay + kSeconds, spring}).defaultState = "Appear";
}

Node& AddRays(Node& parent, const Placement& placement, Color color) {
  Node& rays = AddPicture(parent, "Effects/Rays", placement, color).node();
  AddAnimator(rays).defaultState = "Spin";
  return rays;
}

void AddBanner(Node& parent, LevelCompleteView& view) {
  Node& banner = AddBox(parent, "Banner", at::Size(350, 128));
  SpringUp(banner);
  // First in the banner, so that stars and ribbon are drawn over the rays.
  view.bannerRays = &AddRays(banner, at::Center({440, 440}), Color::Hex(0xFFF3B8, 0.75f));
  struct Star {
    float x, y, size, angle, delay;
  };
  int i = 0;
  // Left, right, middle: the large star comes last so that it is drawn over the others, and is
  // `bannerStars[2]`. The delays still run from left to right, with 0.2, 0.3 and 0.4 s.
  for (const Star& s :
       {Star{-62, 34, 54, 18, 0.2f}, {62, 34, 54, -18, 0.4f}, {0, 48, 72, 0, 0.3f}}) {
    Image& star = AddIcon(banner, "Star", at::Center(Vec2(s.size), {s.x, s.y}));
    star.node().SetLocalAngle(s.angle);
    SpringUp(star.node(), s.delay);
    view.bannerStars[i++] = &star;
  }
  Node& ribbon = AddPicture(banner, "Results/Ribbon", at::Bottom({350, 90})).node();
  view.title =
      &AddLabel(ribbon, "", at::Center({236, 54}, {0, 9}), {35, kWhite, Color::Hex(0xA82A5E)});
  view.title->style.wrap = false;
}

void AddRewardCard(Node& parent, LevelCompleteView& view) {
  Node& card = AddPanel(parent, "Reward", at::Size(264, 112));
  view.rewardView = &card;
  SpringUp(card, 0.08f);
  // Centred behind the reward's picture: 11 + 110 / 2 and 24 + 84 / 2 both give 66 from the left
  // edge.
  AddRays(card, at::Left({110, 110}, 11), palette::kYellow.WithAlpha(0.8f));
  view.rewardImage = &AddPicture(card, "Results/Coins", at::Left({84, 84}, 24));
  AddAnimator(view.rewardImage->node()).defaultState = "Reward";
  view.xpSprite = "Icons/XP";

  view.rewardTitle = &AddLabel(card, "", at::TopRight({128, 34}, {14, 12}), kBody.Sized(20));
  view.rewardLabel = &AddLabel(card, "", at::BottomRight({128, 56}, {14, 12}), kHeading.Sized(44));
  view.rewardLabel->style.wrap = false;
  // An asterisk in the text is drawn as the coin; the multiplier's label uses the same character
  // for a times sign.
  view.rewardLabel->SetSymbol('*', "Icons/Coin");
  view.rewardParty = &AddStarParty(card, at::Center({200, 90}));

  view.difficultyImage = &AddPicture(card, "Difficulty/Easy", at::TopRight({46, 46}, {-14, -14}));
  view.difficultyView = &view.difficultyImage->node();
}

void AddVideoOffer(Node& parent, LevelCompleteView& view) {
  auto& button = AddButton(parent, "multiply", at::Center(kMainButton), {kVideo, " ", "Video"});
  button.OnClick(&view, &LevelCompleteView::RewardButtonTapped);
  view.rewardButton = &button.node();
  view.rewardButtonLabel = button.label;
  view.rewardButtonAnim = button.animator;
  SpringUp(button.node(), 0.12f);

  Node& badge = AddShape(button.rTRN->node(), "Multiplier", at::TopRight({56, 56}, {-26, -12}),
                         kWhite, kRound)
                    .node();
  view.multiplierAnim = &AddAnimator(badge);
  // A margin of 3 leaves a white rim of the badge around the disc, which is 50 wide in 56.
  view.rewardBG = &AddShape(badge, "Disc", at::Fill(3), kWhite, kRound);
  view.rewardColors = {palette::kBlue, Color::Hex(0x9466FF), palette::kRed};
  view.multiplierLabel = &AddLabel(badge, "", at::Fill(5), {25, kWhite});
  view.multiplierLabel->style.wrap = false;
  view.multiplierLabel->SetSymbol('*', "Icons/Times");
}

// The holder around the button carries the fade, so it stays apart from the button's own
// animation. In `Waiting` nothing is animated; `Idle` raises the opacity from 0 to 1 in 0.2 s and
// then calls the view's `ShowClaimButton`. Both callbacks keep a reference to the view, which has
// to outlive the animator.
void AddClaimButton(Node& parent, LevelCompleteView& view) {
  constexpr float kFadeSeconds = 0.2f;
  Node& holder = AddBox(parent, "Claim", at::Center(kSideButton));
  AddButton(holder, "claim", at::Center(kSideButton), {kPrimary, Localized("Claim")})
      .OnClick(&view, &LevelCompleteView::ClaimButtonTapped);
  view.claimButton = &holder;
  view.claimButtonCanvas = &holder.Add<CanvasGroup>();
  view.claimButtonAnim =
      &holder.Add<Animator>()
           .AddState("Waiting", {})
           .AddState("Idle",
                     {.seconds = kFadeSeconds,
                      .animate = [&view](Pose&, float t) { view.claimButtonCanvas->alpha = t; },
                      .finished = [&view] { view.ShowClaimButton(); }});
  view.claimButtonAnim->defaultState = "Waiting";
}

// A row's parts: the place, then the flag and the name, and the score on the right.
LeaderboardCell& AddRowParts(Node& row, const LabelStyle& style, float scoreMargin) {
  auto& cell = row.Add<LeaderboardCell>();
  cell.rectTRN = &RectTransform::Of(row);
  cell.rankLabel = &AddLabel(row, "", at::Left({56, 24}, 0), style.Aligned(Align::Right));
  cell.rankLabel->style.wrap = false;

  // The name gets what the others leave: 60 for the place on the left, and on the right the
  // score's 78 with 2 to spare. In the player's own row, 316 wide with a score margin of 40, that
  // leaves 136.
  Node& nameArea = AddBox(row, "Who", at::Fill(60, 0, scoreMargin + 80, 0));
  cell.flag = &AddPicture(nameArea, "", at::Left({21, 14}, 2));
  cell.flag->keepAspect = false;
  cell.nameLabel = &AddLabel(nameArea, "", at::Fill(30, 2, 2, 2), style.Aligned(Align::Left));
  // Names can be typed by players, so markup in them is shown as plain characters, and a long one
  // stays on its line.
  cell.nameLabel->style.richText = cell.nameLabel->style.wrap = false;

  cell.scoreLabel =
      &AddLabel(row, "", at::Right({78, 24}, scoreMargin), style.Aligned(Align::Right));
  cell.scoreLabel->style.wrap = false;
  return cell;
}

void BuildLeaderboardRow(Node& row) {
  AddShape(row, "Plate", at::Fill(2, 2, 2, 1), kWhite.WithAlpha(0.55f), 9);
  AddRowParts(row, kBody.Sized(15), 10);
}

// The player's own row, larger than the others, which slide behind it. Its name can be changed
// where it stands.
void AddMyRow(Node& origin, LeaderBoardScript& board) {
  // Its foot is three rows above the origin's, and the origin lies one row below the window, so
  // two rows show beneath it and two above: it is the middle one of the five.
  Node& row = AddBox(origin, "Me",
                     {.anchorMin = {0, 0},
                      .anchorMax = {1, 0},
                      .pivot = {0.5f, 0},
                      .position = {0, kMyRowHeight},
                      .sizeDelta = {0, LeaderboardCell::kHeight}});
  board.cellAnim = &AddAnimator(row);
  AddShape(row, "Lip", at::Fill(0, -3, 0, -6), Color::Hex(0x2B8F36), 11);
  AddShape(row, "Face", at::Fill(0, -3, 0, -3), palette::kGreen, 11);
  board.myCell = &AddRowParts(row, kHeading.Sized(16).Colored(kWhite), 40);
  // The player's flag is the one of the country that the device is set to, when there is one.
  const Picture flag = Picture::Find("Flags/" + HexfoldKit::Get().countryCode());
  // Without a flag, or in the regional edition, the name moves left into the free space: its
  // margin goes from 30 to 5.
  if (flag && !HexfoldKit::Get().isRegionalEdition()) {
    board.myCell->flag->SetPicture(flag);
  } else {
    board.myCell->flag->node().SetActive(false);
    board.myCell->nameLabel->rectTransform().SetPlacement(at::Fill(5, 2, 2, 2));
  }

  auto& name = row.Add<EditNameScript>();
  name.userLabel = board.myCell->nameLabel;
  // The same span as the name's area, 60 from the left and 40 + 80 from the right, so the text is
  // typed where the name stands.
  name.field = &AddInputField(row, "name", at::Fill(60, -2, 120, -2));
  name.field->characterLimit = kLongestName;
  ButtonScript& edit = AddIconButton(row, "rename", at::Right({30, 30}, 4), "Edit", kInfo);
  edit.OnClick(&name, &EditNameScript::StartEdit);
  board.editButton = edit.animator;
  // A name given here ends the call for one.
  name.field->editingEnded.Subscribe(&name, [&name, &board](const auto&) {
    // Saved first, so that the check after it can count the name just given.
    name.SaveField();
    if (PlayerData::HasCustomUsername()) board.editButton->Play("Idle");
  });
}

// Sits in the column under the reward; hidden unless the leaderboard is switched on.
void AddLeaderboard(Node& parent, LevelCompleteView& view) {
  Node& strip =
      AddBox(parent, "Leaderboard", at::Size(kBoardWidth, kWindowHeight + 2 * kBoardPadding));
  auto& board = strip.Add<LeaderBoardScript>();
  view.leaderBoard = &board;
  board.cellTemplate = BuildLeaderboardRow;
  SpringUp(strip, 0.1f);

  Node& card = AddPanel(strip, "Board", at::Fill(), palette::kCream);
  board.container = &card;
  Node& window = AddBox(card, "Window", at::Fill(kBoardPadding));
  // Cuts the rows off at the window's edges while the list moves.
  window.Add<RectMask>();
  // The moving list's origin lies a row below the window.
  Node& origin =
      AddBox(window, "Origin", at::Fill(0, LeaderboardCell::kHeight, 0, -LeaderboardCell::kHeight));
  // Added before the player's row, which is thereby drawn over the list.
  board.parent = &RectTransform::Of(AddBox(origin, "List"));
  AddMyRow(origin, board);
  board.starParty = &AddStarParty(card, at::Center({kBoardWidth, LeaderboardCell::kHeight}));

  // Lies over the same area as the window and starts switched off.
  Node& offline = AddBox(card, "Offline", at::Fill(kBoardPadding));
  board.noConnection = &offline;
  AddIcon(offline, "NoSignal", at::Top({44, 44}, 22), palette::kTan);
  AddLabel(offline, Localized("No connection"), at::Bottom({280, 40}, 24), kBody);
  offline.SetActive(false);
}

}  // namespace

// Nothing is dimmed: the confetti and the balls in their cups are part of the picture.
void BuildLevelCompleteView(Node& node) {
  auto& view = AddView<LevelCompleteView>(node);
  view.audioSource = &node.Add<AudioSource>(AudioClip("Win"));
  view.confettiSource = &node.Add<AudioSource>(AudioClip("Confetti"));

  Node& column = AddColumn(*view.container, "Column", at::Center({350, 440}, {0, 44}), 15);
  view.layout = column.Get<LayoutGroup>();
  // From the top, so that nothing jumps when a button goes.
  view.layout->arrangement.align = {0.5f, 1};
  AddBanner(column, view);
  AddRewardCard(column, view);
  AddLeaderboard(column, view);
  AddLevelRatingPanel(column);
  AddVideoOffer(column, view);
  AddClaimButton(column, view);
  view.minigameLabel = &AddLabel(column, "", at::Size(310, 56), kOutlined);

  const auto addButton = [&](const char* name, Vec2 size, const ButtonLook& look, auto tapped) {
    Node& button = AddButton(column, name, at::Center(size), look).OnClick(&view, tapped).node();
    SpringUp(button, 0.12f);
    return &button;
  };
  view.continueButton =
      addButton("continue", kMainButton, {kPrimary, Localized("Continue"), "Play"},
                &LevelCompleteView::ContinueButtonTapped);
  view.retryButton = addButton("retry", kSideButton, {kPrimary, Localized("Retry"), "Restart"},
                               &LevelCompleteView::RestartButtonTapped);
  view.backButton = addButton("home", kSideButton, {kPlain, Localized("Back"), "Home"},
                              &LevelCompleteView::BackButtonTapped);

  Node& zone = AddSafeZone(*view.container);
  // Both wallets take the same spot, and the view holds the node of each so that it can choose
  // between them.
  view.coinsButton = &AddWallet(zone, Wallet::Kind::Coins, at::Top(kWalletSize, 18)).node();
  Button& xp = AddWallet(zone, Wallet::Kind::XP, at::Top(kWalletSize, 18));
  xp.clicked.Subscribe(&view, &LevelCompleteView::RewardLadderButtonTapped);
  view.XPButton = &xp.node();
}

void BuildGameOverView(Node& node) {
  auto& view = AddView<GameOverView>(node, Backdrop::Dim);
  Node& screen = *view.container;
  // Sounds whenever the view is switched on, with no call from the script.
  screen.Add<AudioSource>(AudioSource::Setup{.clip = "Lose", .playOnEnable = true});
  AddBackButton(AddSafeZone(screen), view);

  Node& picture = AddPicture(screen, "Results/LostBall", at::Center({220, 170}, {0, 164})).node();
  SpringUp(picture, 0.15f);
  SpringUp(AddLabel(screen, Localized("Oh no!"), at::Center({330, 60}, {0, 50}), kTitle).node(),
           0.3f);

  // Going down, the buttons leave gaps of 17 and 16 units: the first ends at -36 - 34 = -70, and
  // the second starts at -114 + 27 = -87.
  view.retryButton = &AddButton(screen, "retry", at::Center(kMainButton, {0, -36}),
                                {kPrimary, Localized("Retry"), "Restart"})
                          .OnClick(&view, &GameOverView::RetryButtonTapped)
                          .node();

  auto& solution = AddButton(screen, "solution", at::Center(kSideButton, {0, -114}),
                             {kPlain, Localized("Solution"), "Bulb"});
  solution.OnClick(&view, &GameOverView::HintButtonTapped);
  solution.icon->color = kWhite;
  // Has to find a manager, so the node must already be placed under one when it is built. The
  // pointers to the counter's label and icon are kept there, not in the view.
  UIManager& ui = *node.GetInParents<UIManager>();
  AddSolutionCounter(solution, ui.solutionsLabel2, ui.solutionsIcon2);
  view.solutionButton = &solution.node();

  view.skipButton = &AddButton(screen, "skip", at::Center(kSideButton, {0, -184}),
                               {kVideo, Localized("Skip.button", "Skip?"), "Video"})
                         .OnClick(&view, &GameOverView::SkipButtonTapped)
                         .node();
}

}  // namespace scoopwell
