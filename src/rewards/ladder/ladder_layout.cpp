#include "rewards/ladder/ladder_layout.h"

#include "rewards/ladder/content_ladder_world_controller.h"
#include "rewards/ladder/reward_ladder_view.h"
#include "rewards/wallets/wallet_layout.h"
#include "screens/layouts/game_layout.h"
#include "screens/layouts/widgets.h"

namespace scoopwell {
namespace {

constexpr Vec2 kTitleSize{196, 50};
constexpr Vec2 kExperienceSize{150, 46};
constexpr float kWalletWidth = 104;
constexpr Vec2 kBackMargin{10, 12};

void AddHeading(Node& zone, RewardLadderView& view) {
  Node& plate = AddPanel(zone, "Title", at::Top(kTitleSize, 14));
  AddLabel(plate, Localized("Prize Ladder"), at::Fill(12, 4, 12, 6), kHeading.Sized(24));

  ButtonScript& button = AddButton(zone, "xp", at::Top(kExperienceSize, 74), {kPlain});
  button.OnClick(&view, &RewardLadderView::ExpButtonTapped);
  Node& face = button.face->node();
  AddIcon(face, "XP", at::Left({38, 38}, 6));
  view.experienceLabel = &AddLabel(face, "0", at::Fill(48, 4, 12, 6), kHeading.Sized(24));
  view.experienceLabel->style.wrap = false;
}

void AddWallets(Node& zone) {
  Node& row = AddRow(zone, "Wallets", at::BottomBar(kWalletSize.y, {8, 18}), 14);
  for (const Wallet::Kind kind : {Wallet::Kind::Coins, Wallet::Kind::Hints, Wallet::Kind::Undos}) {
    AddWallet(row, kind, at::Center({kWalletWidth, kWalletSize.y}));
  }
}

}  // namespace

void BuildRewardLadderView(Node& node) {
  auto& view = AddView<RewardLadderView>(node);
  if (ContentLadderWorldController::Instance) {
    view.ladderWorld = &ContentLadderWorldController::Instance->node();
  }
  Node& zone = AddSafeZone(*view.container);
  AddIconButton(zone, "back", at::TopLeft(kIconButton, kBackMargin), "Back")
      .OnClick(&view, &RewardLadderView::GoBackToStartView);
  AddHeading(zone, view);
  AddWallets(zone);
}

}  // namespace scoopwell
