/*
 * Builds the shop's nodes and connects them to ShopView and the two offer scripts. Both offers
 * start from AddOffer, which makes the common button, picture and title. AddSolutionOffer and
 * AddUndoOffer then add the script and label that differ, and give the view pointers to the script
 * and the animator. Texts that change are created empty here, for the scripts to fill in.
 */
#include "rewards/shop/shop_layout.h"

#include "rewards/shop/rv_hint_button_script.h"
#include "rewards/shop/rv_undo_button_script.h"
#include "rewards/shop/shop_view.h"
#include "rewards/wallets/wallet_layout.h"
#include "screens/layouts/game_layout.h"
#include "screens/layouts/picker_layouts.h"
#include "screens/layouts/star_party_layout.h"
#include "screens/layouts/widgets.h"

namespace scoopwell {
namespace {

constexpr Vec2 kOfferSize{300, 112};
// An offer's texts lie between its picture and its video sign.
constexpr float kTextLeft = 102;
// The picture ends at 12 + 82 = 94 and the video sign takes 12 + 34 = 46 on the right, which
// leaves gaps of 8 and 4. The texts get 300 - 102 - 50 = 148 of the width.
constexpr float kTextRight = 50;

// References to the parts of a finished offer, used only while it is being wired. The nodes
// themselves belong to the shelf.
struct Offer {
  ButtonScript& button;
  Node& picture;
  Text& title;
};

// The animator and the stars sit on the wallet's own node, so hiding that node hides the whole
// counter.
ShopView::Counter AddCounter(Node& row, Wallet::Kind kind) {
  Node& wallet = AddWallet(row, kind, at::Center({104, kWalletSize.y})).node();
  return {&AddAnimator(wallet), &AddStarParty(wallet, at::Fill())};
}

void AddCounters(Node& zone, ShopView& view) {
  Node& row = AddRow(zone, "Wallets", at::TopBar(kWalletSize.y, {8, 82}), 16);
  view.coinCounter = AddCounter(row, Wallet::Kind::Coins);
  view.hintCounter = AddCounter(row, Wallet::Kind::Hints);
  view.undoCounter = AddCounter(row, Wallet::Kind::Undos);
}

// The title stays empty, because each offer's script writes it in Setup, depending on whether the
// offer stands.
Offer AddOffer(Node& shelf, std::string name, std::string_view icon, Color tint) {
  ButtonScript& button = AddButton(shelf, std::move(name), at::Center(kOfferSize), {kVideo});
  Node& face = button.face->node();
  Node& disc = AddShape(face, "Disc", at::Left({82, 82}, 12), palette::kCream, kRound).node();
  AddIcon(disc, icon, at::Fill(12), tint);
  AddIcon(face, "Video", at::Right({34, 34}, 12));
  return {button, disc,
          AddLabel(face, "", at::Fill(kTextLeft, 22, kTextRight, 22), kOutlined.Sized(21))};
}

void AddSolutionOffer(Node& shelf, ShopView& view) {
  const Offer offer = AddOffer(shelf, "free-solution", "Bulb", kWhite);
  offer.button.OnClick(&view, &ShopView::RVHintButtonTapped);
  // The script's OnStart runs Setup, which uses the button and both labels without a check. All
  // three must be set before the component starts.
  auto& script = offer.button.node().Add<RVHintButtonScript>();
  script.button = offer.button.button;
  script.titleLabel = &offer.title;
  // One line only, since the countdown has its own place below, from 66 to 98 of the 112.
  offer.title.style.wrap = false;
  // Beside the face, so that it stays clear while the button is pale.
  script.timeLabel = &AddLabel(offer.button.node(), "", at::Fill(kTextLeft, 66, kTextRight, 14),
                               kHeading.Sized(23));
  view.RVHintButton = &script;
  view.RVHintAnim = offer.button.animator;
}

void AddUndoOffer(Node& shelf, ShopView& view) {
  const Offer offer = AddOffer(shelf, "free-undos", "Undo", palette::kBlue);
  offer.button.OnClick(&view, &ShopView::RVUndoButtonTapped);
  auto& script = offer.button.node().Add<RVUndoButtonScript>();
  script.button = offer.button.button;
  script.titleLabel = &offer.title;
  // Lies on the picture and not on the face, as a badge at its corner. The script can hide it
  // alone when there is no video.
  script.amountLabel =
      &AddLabel(offer.picture, "", at::BottomRight({44, 40}, {-12, -6}), kTitle.Sized(32));
  view.RVUndoButton = &script;
  view.RVUndoAnim = offer.button.animator;
}

void AddStall(Node& zone, ShopView& view) {
  // Wide enough for the offers, with 16 to spare on each side. The awning, at 360, juts out by 14
  // on each side.
  Node& stall = AddPanel(zone, "Stall", at::Center({332, 350}, {0, -36}));
  AddPicture(stall, "Shop/Awning", at::Top({360, 104}, -44));
  // The column is 350 - 62 - 14 = 274 high. Two offers and their gap need 2 * 112 + 16 = 240, so a
  // third would not fit without a change of sizes.
  Node& shelf = AddColumn(stall, "Offers", at::Fill(0, 62, 0, 14), 16);
  AddSolutionOffer(shelf, view);
  AddUndoOffer(shelf, view);
}

}  // namespace

void BuildShopView(Node& node) {
  auto& view = AddView<ShopView>(node, Backdrop::Dim);
  AddDayBackdrop(*view.container);
  Node& zone = AddSafeZone(*view.container);
  AddLabel(zone, Localized("SHOP"), at::TopBar(52, {70, 13}), kTitle.Sized(34));
  AddIconButton(zone, "close", at::TopLeft(kIconButton, {10, 12}), "Back")
      .OnClick(&view, &ShopView::CloseButtonTapped);
  AddStall(zone, view);
  AddCounters(zone, view);
  // The view keeps the node, not the button, because Show switches it on or off as a whole.
  view.skipButton = &AddButton(zone, "skip-level", at::Bottom({200, 56}, 28),
                               {kPlain, Localized("Skip level"), "Skip"})
                         .OnClick(&view, &ShopView::SkipLevelTapped)
                         .node();
}

}  // namespace scoopwell
