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

// The rungs scroll under the header and the wallets; a band behind each keeps them apart. It runs
// on past the safe zone to the screen's edges.
constexpr float kHeaderHeight = 134;
constexpr float kFooterHeight = 66;
constexpr float kBandOverflow = 120;
constexpr float kBandLip = 5;
constexpr Color kBandFace = palette::kSky;
constexpr Color kBandLipColor = Color::Hex(0x5AB4E8);

// `top` is true for a band along the top of the screen. It keeps touches from the rungs below.
void AddBand(Node& zone, std::string name, float height, bool top) {
  const float outward = kBandOverflow + height;
  const Placement place = top ? at::TopBar(outward, {-kBandOverflow, -kBandOverflow})
                              : at::BottomBar(outward, {-kBandOverflow, -kBandOverflow});
  Node& band = AddBox(zone, std::move(name), place);
  band.Add<TouchArea>();
  // The lip and the shadow are on the side that faces the rungs.
  const float inward = top ? -1.f : 1.f;
  AddShape(band, "Shadow", at::Fill().Moved({0, inward * (kBandLip + 3)}),
           palette::kNight.WithAlpha(0.22f))
      .softness = 14;
  AddShape(band, "Lip", at::Fill().Moved({0, inward * kBandLip}), kBandLipColor);
  AddShape(band, "Face", at::Fill(), kBandFace);
}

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
  AddBand(zone, "Header", kHeaderHeight, /*top=*/true);
  AddBand(zone, "Footer", kFooterHeight, /*top=*/false);
  AddIconButton(zone, "back", at::TopLeft(kIconButton, kBackMargin), "Back")
      .OnClick(&view, &RewardLadderView::GoBackToStartView);
  AddHeading(zone, view);
  AddWallets(zone);
}

}  // namespace scoopwell
