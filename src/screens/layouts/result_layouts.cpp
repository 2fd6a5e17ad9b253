#include "screens/layouts/result_layouts.h"

#include "core/math/qb_lerp.h"
#include "platform/audio/audio_source.h"
#include "rewards/wallets/wallet_layout.h"
#include "screens/layouts/game_layout.h"
#include "screens/layouts/star_party_layout.h"
#include "screens/results/game_over_view.h"
#include "screens/results/level_complete_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

constexpr Vec2 kMainButton{236, 68};
constexpr Vec2 kSideButton{200, 54};

// The node springs up from nothing, `delay` seconds after it appears.
void SpringUp(Node& node, float delay = 0) {
  constexpr float kSeconds = 0.35f;
  constexpr float kOvershoot = 2;
  const auto spring = [delay](Pose& pose, float t) {
    const float elapsed = std::max(t * (delay + kSeconds) - delay, 0.f);
    pose.scale = Vec3(QBLerp::EaseOutBack(0.01f, 1, elapsed, kOvershoot, kSeconds));
  };
  AddAnimator(node).AddState("Appear", {delay + kSeconds, spring}).defaultState = "Appear";
}

void AddRays(Node& parent, const Placement& placement, Color color) {
  AddAnimator(AddPicture(parent, "Effects/Rays", placement, color).node()).defaultState = "Spin";
}

void AddBanner(Node& parent, LevelCompleteView& view) {
  Node& banner = AddBox(parent, "Banner", at::Size(350, 128));
  SpringUp(banner);
  AddRays(banner, at::Center({440, 440}), Color::Hex(0xFFF3B8, 0.75f));
  struct Star {
    float x, y, size, angle, delay;
  };
  for (const Star& s :
       {Star{-62, 34, 54, 18, 0.2f}, {62, 34, 54, -18, 0.4f}, {0, 48, 72, 0, 0.3f}}) {
    Node& star = AddIcon(banner, "Star", at::Center(Vec2(s.size), {s.x, s.y})).node();
    star.SetLocalAngle(s.angle);
    SpringUp(star, s.delay);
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
  AddRays(card, at::Left({110, 110}, 11), palette::kYellow.WithAlpha(0.8f));
  view.rewardImage = &AddPicture(card, "Results/Coins", at::Left({84, 84}, 24));
  AddAnimator(view.rewardImage->node()).defaultState = "Reward";
  view.xpSprite = "Icons/XP";

  view.rewardTitle = &AddLabel(card, "", at::TopRight({128, 34}, {14, 12}), kBody.Sized(20));
  view.rewardLabel = &AddLabel(card, "", at::BottomRight({128, 56}, {14, 12}), kHeading.Sized(44));
  view.rewardLabel->style.wrap = false;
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
  view.rewardBG = &AddShape(badge, "Disc", at::Fill(3), kWhite, kRound);
  view.rewardColors = {palette::kBlue, Color::Hex(0x9466FF), palette::kRed};
  view.multiplierLabel = &AddLabel(badge, "", at::Fill(5), {25, kWhite});
  view.multiplierLabel->style.wrap = false;
  view.multiplierLabel->SetSymbol('*', "Icons/Times");
}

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
  view.coinsButton = &AddWallet(zone, Wallet::Kind::Coins, at::Top(kWalletSize, 18)).node();
  view.XPButton = &AddWallet(zone, Wallet::Kind::XP, at::Top(kWalletSize, 18)).node();
}

void BuildGameOverView(Node& node) {
  auto& view = AddView<GameOverView>(node, Backdrop::Dim);
  Node& screen = *view.container;
  screen.Add<AudioSource>(AudioSource::Setup{.clip = "Lose", .playOnEnable = true});
  AddBackButton(AddSafeZone(screen), view);

  Node& picture = AddPicture(screen, "Results/LostBall", at::Center({220, 170}, {0, 164})).node();
  SpringUp(picture, 0.15f);
  SpringUp(AddLabel(screen, Localized("Oh no!"), at::Center({330, 60}, {0, 50}), kTitle).node(),
           0.3f);

  view.retryButton = &AddButton(screen, "retry", at::Center(kMainButton, {0, -36}),
                                {kPrimary, Localized("Retry"), "Restart"})
                          .OnClick(&view, &GameOverView::RetryButtonTapped)
                          .node();

  auto& solution = AddButton(screen, "solution", at::Center(kSideButton, {0, -114}),
                             {kPlain, Localized("Solution"), "Bulb"});
  solution.OnClick(&view, &GameOverView::HintButtonTapped);
  solution.icon->color = kWhite;
  UIManager& ui = *node.GetInParents<UIManager>();
  AddSolutionCounter(solution, ui.solutionsLabel2, ui.solutionsIcon2);
  view.solutionButton = &solution.node();

  view.skipButton = &AddButton(screen, "skip", at::Center(kSideButton, {0, -184}),
                               {kVideo, Localized("Skip.button", "Skip?"), "Video"})
                         .OnClick(&view, &GameOverView::SkipButtonTapped)
                         .node();
}

}  // namespace scoopwell
