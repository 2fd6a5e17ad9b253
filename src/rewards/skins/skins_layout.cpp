/*
 * Builds the node tree of the skin shop and stores the parts that SkinsView, SkinPicker and
 * SkinBox drive later. Cells, pages and grids are created in the order of SkinsView::allSkins,
 * because the view finds them again by index alone. Pictures and texts left empty here are filled
 * when the shop is shown, and button taps are bound straight to the view or the picker.
 */
#include "rewards/skins/skins_layout.h"

#include "platform/audio/audio_source.h"
#include "rewards/skins/skin_box.h"
#include "rewards/skins/skin_icon.h"
#include "rewards/skins/skin_picker.h"
#include "rewards/skins/skins_view.h"
#include "rewards/wallets/wallet_layout.h"
#include "screens/layouts/game_layout.h"
#include "screens/layouts/star_party_layout.h"
#include "screens/layouts/widgets.h"

namespace scoopwell {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kPageSize{316, 316};
constexpr Vec2 kCellSize{90, 90};
// Leaves a gap of 8 between cells of 90; three of them span 2 * 98 + 90 = 286 of the page's 316.
constexpr float kCellPitch = 98;
constexpr float kCellRadius = 20;
constexpr Vec2 kArrowSize{52, 56};

// Counts cells row by row around the middle one: cell 0 lands at (-98, 98), cell 4 at (0, 0) and
// cell 5 at (98, 0).
Placement PlaceOfCell(int cell) {
  return at::Center(kCellSize, Vec2(cell % kColumns - 1, 1 - cell / kColumns) * kCellPitch);
}

SkinBox& AddCell(Node& page, Skin skin, const Placement& placement) {
  Node& node = AddBox(page, "skin " + std::string(SkinName(skin)), placement);
  auto& box = node.Add<SkinBox>();
  node.Add<Button>().clicked.Subscribe(&box, &SkinBox::Click);
  AddShape(node, "Rim", at::Fill(), palette::kTan, kCellRadius);
  AddShape(node, "Well", at::Fill(2, 4, 2, 2), palette::kSand, kCellRadius - 2);

  // Comes before the picture, so it lies beneath it. It reaches 2 beyond the cell and its radius
  // grows by 2 to match; the glow, 5 further in, goes from 22 down to 17.
  box.selectedImage = &AddShape(node, "Selected", at::Fill(-2), palette::kGreen, kCellRadius + 2);
  // The glow and the check mark hang under this node, so SkinBox shows or hides all of them with
  // one SetActive.
  Node& selected = box.selectedImage->node();
  AddShape(selected, "Glow", at::Fill(5), Mix(palette::kGreen, kWhite, 0.8f), kCellRadius - 3);
  Node& mark =
      AddShape(selected, "Mark", at::TopRight({26, 26}, {-3, -3}), palette::kGreen, kRound).node();
  AddIcon(mark, "Check", at::Fill(5));

  box.skinImage = &AddPicture(node, "", at::Fill(9));
  // White only until SkinBox::Init tints it. The shine and the lock are its children and vanish
  // with it on unlocking.
  box.lockedImage = &AddShape(node, "Locked", at::Fill(15), kWhite, kRound);
  Node& locked = box.lockedImage->node();
  AddShape(locked, "Shine", at::TopLeft({13, 13}, {10, 9}), kWhite.WithAlpha(0.45f), kRound);
  AddIcon(locked, "Lock", at::Fill(15));
  return box;
}

// Expects an empty grid: the second loop looks boxes up by cell number, and SkinsView pairs
// boxes[cell] with allSkins[page][cell].
Node& AddPage(Node& strip, SkinGrid& grid, const SkinsView::Page& skins) {
  Node& page = AddPanel(strip, "Page", at::Center(kPageSize));
  for (int cell = 0; cell < std::ssize(skins); ++cell)
    grid.boxes.push_back(&AddCell(page, skins[cell], PlaceOfCell(cell)));
  // Last, so that the stars fly over every cell.
  for (int cell = 0; cell < std::ssize(skins); ++cell)
    grid.boxes[cell]->party = &AddStarParty(page, PlaceOfCell(cell));
  return page;
}

void AddPicker(Node& shelf, SkinsView& view) {
  Node& pager = AddBox(shelf, "Pager");
  pager.Add<TouchArea>(TouchArea::Drags::Yes);
  SkinPicker& picker = *(view.picker = &pager.Add<SkinPicker>());
  Node& strip = AddBox(pager, "Strip", at::Size(0, 0));
  picker.rTRN = &RectTransform::Of(strip);
  picker.cellWidth = kPageSize.x;
  // One index serves pages, grids, allSkins and titles, so the page number reported by the picker
  // can be used as gridIndex.
  for (size_t index = 0; index < view.grids.size(); ++index)
    picker.pages.push_back(&AddPage(strip, view.grids[index], SkinsView::allSkins[index]));

  Node& head = AddBox(shelf, "Head", at::Center({kPageSize.x, 60}, {0, 204}));
  view.titleLabel = &AddLabel(head, "", at::Fill(60, 0, 60, 0), kTitle);
  picker.leftButton = &AddIconButton(head, "previous-skins", at::Left(kArrowSize), "Back")
                           .OnClick(&picker, &SnapPager::LeftButtonTapped)
                           .node();
  picker.rightButton = &AddIconButton(head, "next-skins", at::Right(kArrowSize), "Forward")
                            .OnClick(&picker, &SnapPager::RightButtonTapped)
                            .node();
}

void AddOffer(Node& shelf, SkinsView& view) {
  // Both unlock buttons take this same place; SkinsView::SetupOffer settles which is active.
  const Placement place = at::Center({280, 72}, {0, -222});
  ButtonScript& unlock = AddButton(shelf, "unlock", place, {kPrimary, Localized("Unlock")});
  view.unlockButton = unlock.OnClick(&view, &SkinsView::CoinButtonTapped).button;
  // The right inset of 134 keeps the text off the price tag, which takes 116 plus its margin of 10
  // and so leaves 8 between them.
  unlock.label->rectTransform().SetPlacement(at::Fill(14, 6, 134, 8));
  // On a dark tag the price can be read in red as well as in white.
  Node& tag = AddShape(unlock.face->node(), "Price", at::Right({116, 44}, 10),
                       palette::kNight.WithAlpha(0.85f), 14)
                  .node();
  AddIcon(tag, "Coin", at::Left({32, 32}, 6));
  view.unlockPriceLabel = &AddLabel(tag, "", at::Fill(40, 2, 8, 3), {26, kWhite});
  view.unlockPriceLabel->style.wrap = false;

  view.videoButton = AddButton(shelf, "unlock-video", place, {kVideo, Localized("Unlock"), "Video"})
                         .OnClick(&view, &SkinsView::VideoButtonTapped)
                         .button;
}

// Shows at once what a tap on a cell has changed.
void AddWornSkin(Node& zone) {
  Image& worn = AddPicture(zone, "", at::Top({64, 64}, 8));
  worn.node().Add<SkinIcon>(worn);
}

}  // namespace

void BuildSkinsView(Node& node) {
  auto& view = AddView<SkinsView>(node);
  view.audioSource = &node.Add<AudioSource>();
  Node& screen = *view.container;
  Image& sky = AddPicture(screen, "Loading/DaySky", at::Fill());
  sky.keepAspect = false;
  sky.node().Add<TouchArea>();
  AddPicture(screen, "Pickers/Clouds", at::Top({520, 240}));
  AddPicture(screen, "Backdrops/Dunes", at::BottomBar(420)).keepAspect = false;

  Node& zone = AddSafeZone(screen);
  // ShowOffer's bounce scales this node, so the pager and the offer grow together while the close
  // button, wallet and worn skin stay still.
  view.scaleObject = &AddBox(zone, "Shelf");
  AddPicker(*view.scaleObject, view);
  AddOffer(*view.scaleObject, view);
  AddWornSkin(zone);
  // AddPicker must have run by now, since it sets view.picker.
  view.picker->closeButton =
      &AddIconButton(zone, "close", at::TopLeft(kIconButton, {10, 12}), "Close")
           .OnClick(&view, &SkinsView::CloseButtonTapped)
           .node();
  view.coinsAnimator = &AddAnimator(
      AddWallet(zone, Wallet::Kind::Coins, at::TopRight(kWalletSize, {12, 22})).node());
}

ButtonScript& AddSkinsButton(Node& parent, const Placement& placement) {
  ButtonScript& button = AddIconButton(parent, "skins", placement, "Skins");
  Image& icon = *button.icon;
  icon.color = kWhite;
  icon.rectTransform().SetPlacement(at::Fill(4));
  // The icon follows ChangeSkin by itself, so whoever places the button need not refresh it.
  icon.node().Add<SkinIcon>(icon);
  return button;
}

}  // namespace scoopwell
