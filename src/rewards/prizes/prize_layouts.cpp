/*
 * Builds the node trees of the two reward popups around one shared card. `AddCard` fills in a
 * `PrizeCard` and returns its column, to which each popup adds its own buttons. The card component
 * must therefore exist before `AddCard` is called.
 */
#include "rewards/prizes/prize_layouts.h"

#include "rewards/prizes/claim_reward_popup_view.h"
#include "rewards/prizes/prize_card.h"
#include "rewards/prizes/reward_popup_script.h"
#include "rewards/wallets/wallet_layout.h"
#include "screens/layouts/star_party_layout.h"
#include "screens/layouts/widgets.h"

namespace scoopwell {
namespace {

// The card is 44 wider than its text, which leaves 22 on each side of a centred label.
constexpr float kCardWidth = 300;
constexpr float kTextWidth = 256;

Placement ButtonSize() { return at::Size(220, 58); }

// The wallet gets a slot of its own because `ShowCounter` switches the parent of the animator's
// node. That parent is the slot, so wallet and stars appear and vanish together, and the other
// wallets aren't touched.
PrizeCard::Counter AddCounter(Node& panel, Wallet::Kind kind) {
  Node& slot = AddBox(panel, "Counter", at::Center(kWalletSize));
  Node& wallet = AddWallet(slot, kind, at::Center(kWalletSize)).node();
  return {&AddAnimator(wallet), &AddStarParty(slot, at::Center(kWalletSize))};
}

// Rays turn behind a card that is as high as what it shows. Buttons go into the returned column.
Node& AddCard(PrizeCard& card, Node& parent) {
  // The canvas group sits on the parent, so `Conceal` fades all that is in it, while only the
  // dialog inside is scaled.
  card.canvasGroup = &parent.Add<CanvasGroup>();
  card.popup = &AddBox(parent, "Dialog");
  Node& rays = AddPicture(*card.popup, "Effects/Rays", at::Size(720, 720)).node();
  AddAnimator(rays).defaultState = "Spin";

  // The height of 0 is only a start: `fitContent` below lets the panel grow with its children.
  Node& panel = AddPanel(*card.popup, "Popup", at::Size(kCardWidth, 0));
  panel.Add<LayoutGroup>(Arrangement{.spacing = 14, .padding = {0, 24}, .fitContent = true});
  card.title = &AddLabel(panel, "", at::Size(kTextWidth, 0), kHeading);
  Node& plate = AddShape(panel, "Plate", at::Size(164, 164), palette::kSky, kRound).node();
  card.ill = &AddPicture(plate, "", at::Fill(10));
  card.ill->keepAspect = true;
  card.body = &AddLabel(panel, "", at::Size(kTextWidth, 0), kBody);
  card.title->fit = card.body->fit = Text::Fit::Height;
  // `PrizeCard` picks from these by number, so coins, hints and undos must stay in this order.
  card.counters = {AddCounter(panel, Wallet::Kind::Coins), AddCounter(panel, Wallet::Kind::Hints),
                   AddCounter(panel, Wallet::Kind::Undos)};
  return panel;
}

}  // namespace

void BuildRewardPopup(Node& node) {
  using Popup = RewardPopupScript;
  auto& popup = node.Add<Popup>();
  popup.card = &node.Add<PrizeCard>();
  Image& shield = AddDim(node);
  // Fully clear at first; the visible dimming is the half-opaque layer on `Content` below.
  shield.color.a = 0;
  popup.fade = &shield.node();

  Node& content = AddBox(*popup.fade, "Content");
  AddDim(content).color.a = 0.5f;
  Node& panel = AddCard(*popup.card, content);
  // Next and OK are separate buttons with separate labels, but share one handler.
  popup.nextButton = &AddButton(panel, "next", ButtonSize(), {kPrimary})
                          .OnClick(&popup, &Popup::OkButtonButtonTapped);
  popup.okButton = &AddButton(panel, "ok", ButtonSize(), {kPrimary})
                        .OnClick(&popup, &Popup::OkButtonButtonTapped);
  popup.cancelButton = &AddButton(panel, "cancel", ButtonSize(), {kQuiet})
                            .OnClick(&popup, &Popup::CancelButtonButtonTapped);
}

void BuildClaimRewardPopupView(Node& node) {
  using View = ClaimRewardPopupView;
  auto& view = AddView<View>(node, Backdrop::Dim);
  view.card = &node.Add<PrizeCard>();
  Node& panel = AddCard(*view.card, AddBox(*view.container, "Content"));
  // This button and the video one are both built here; `Open` hides them, and the popup then shows
  // the one that suits the prize.
  view.skinButton = AddButton(panel, "wear", ButtonSize(), {kPrimary, Localized("Wear it")})
                        .OnClick(&view, &View::SkinButtonTapped)
                        .button;
  view.rvButton = AddButton(panel, "watch", ButtonSize(), {kVideo, Localized("Watch"), "Video"})
                      .OnClick(&view, &View::RVButtonTapped)
                      .button;

  auto& close = AddIconButton(panel, "close", at::TopRight({44, 48}, {-14, -16}), "Close", kDanger);
  // The close button is a child of the column but is left out of its layout, so it keeps its
  // corner and takes no room among the rows.
  close.OnClick(&view, &View::CloseButtonTapped).node().Add<IgnoreLayout>();
}

}  // namespace scoopwell
