/*
 * Builds the two dialogs, the tooltip and the storage notice. Both dialogs set `scaleObject` first
 * and then let one routine put the card into it, with title, picture, text and a row at the foot
 * that they fill with their own buttons. The card's height comes from its contents, so longer
 * texts make it grow. The dialogs' labels start empty and are handed to the views, as are the
 * buttons.
 */
#include "screens/layouts/popup_layouts.h"

#include "platform/ui/canvas.h"
#include "screens/buttons/tool_tip_script.h"
#include "screens/layouts/widgets.h"
#include "screens/popups/popup_view.h"
#include "screens/popups/small_popup_view.h"
#include "screens/popups/storage_notice.h"

namespace scoopwell {
namespace {

constexpr float kSideMargin = 22;
constexpr float kButtonHeight = 58;

// A card that is as high as what it shows. Returns the row at its foot, for the buttons.
Node& AddDialogCard(DialogView& view, float width, float illustrationSize) {
  const float inner = width - 2 * kSideMargin;
  // Height 0 is a start value: the layout group fits the card to its contents, and the labels fit
  // their own height to their text.
  Node& card = AddPanel(*view.scaleObject, "Popup", at::Size(width, 0));
  card.Add<LayoutGroup>(Arrangement{.spacing = 14, .padding = {0, 22}, .fitContent = true});
  view.popup = &card;

  view.title = &AddLabel(card, "", at::Size(inner, 0), kHeading.Sized(25));
  view.illustrationImage = &AddPicture(card, "", at::Center(Vec2(illustrationSize)));
  view.body = &AddLabel(card, "", at::Size(inner, 0), kBody);
  view.title->fit = view.body->fit = Text::Fit::Height;

  Node& foot = AddRow(card, "Foot", at::Size(inner, kButtonHeight + 4), 12);
  view.progressBar = &AddProgressBar(foot, "Progress", at::Size(inner - 16, 18));
  return foot;
}

}  // namespace

void BuildPopupView(Node& node) {
  auto& view = AddView<PopupView>(node, Backdrop::Dim);
  view.scaleObject = &AddBox(*view.container, "Dialog");
  Node& foot = AddDialogCard(view, 324, 136);

  // Two halves fill the row: 134 + 12 + 134 = 280, which is 324 less a margin of 22 on either
  // side. The third button has no room beside them.
  const Placement half = at::Size(134, kButtonHeight);
  auto& decline = AddButton(foot, "cancel", half, {kQuiet});
  auto& accept = AddButton(foot, "ok", half, {kPrimary});
  auto& ok = AddButton(foot, "ok", at::Size(180, kButtonHeight), {kPrimary});
  view.declineButton = decline.OnClick(&view, &PopupView::CancelButtonTapped).button;
  view.acceptButton = accept.OnClick(&view, &PopupView::OKButtonTapped).button;
  view.okButton = ok.OnClick(&view, &PopupView::OKButtonTapped).button;
  view.declineButtonLabel = decline.label;
  view.acceptButtonLabel = accept.label;
  view.okButtonText = ok.label;
}

void BuildSmallPopupView(Node& node) {
  auto& view = AddView<SmallPopupView>(node, Backdrop::Dim);
  view.scaleObject = &AddBox(*view.container, "Dialog");
  view.canvasGroup = &view.scaleObject->Add<CanvasGroup>();
  // Before the card, so that the rays turn behind it.
  view.rays = &AddPicture(*view.scaleObject, "Effects/Rays", at::Size(620, 620)).node();
  AddAnimator(*view.rays).defaultState = "Spin";
  Node& foot = AddDialogCard(view, 272, 104);

  auto& accept = AddButton(foot, "ok", at::Size(180, kButtonHeight), {kPrimary});
  view.acceptButton = accept.OnClick(&view, &SmallPopupView::OKButtonTapped).button;
  view.acceptButtonLabel = accept.label;

  auto& close =
      AddIconButton(*view.popup, "close", at::TopRight({42, 46}, {-14, -16}), "Close", kDanger);
  // Keeps the button out of the card's column, where it would take a place and add to the height.
  // It sticks out of the corner by 14 and 16 units.
  close.node().Add<IgnoreLayout>();
  view.declineButton = close.OnClick(&view, &SmallPopupView::CancelButtonTapped).button;
}

void BuildToolTip(Node& node) {
  RectTransform::Of(node).SetPlacement(at::Size(230, 58));
  node.Add<IgnoreLayout>();
  AddShape(node, "Bubble", at::Fill(), palette::kBrown, 16);
  auto& toolTip = node.Add<ToolTipScript>();
  toolTip.group = &node.Add<CanvasGroup>();
  toolTip.label = &AddLabel(node, "", at::Fill(12, 6, 12, 6), {15, palette::kCream});
  // The whole bubble takes the tap.
  node.Add<Button>().clicked.Subscribe(&toolTip, &ToolTipScript::Click);
}

void BuildStorageNotice(Node& node) {
  // The script sits on the outer node, so switching the banner off leaves the script's own node
  // active.
  StorageNotice& notice = AddBox(node, "Notice", at::Fill()).Add<StorageNotice>();
  // It tells, and leaves the board and the buttons under it to the player.
  notice.node().Add<CanvasGroup>().blocksTouches = false;
  Node& banner = AddPanel(notice.node(), "Banner", at::TopBar(84, {18, 124}));
  AddIcon(banner, "Info", at::Left({44, 44}, 16), palette::kRed);
  AddLabel(banner,
           Localized("ProgressNotSaved",
                     "Your progress can't be saved: the storage is full or can't be written to."),
           at::Fill(72, 10, 18, 10), kBody.Colored(palette::kRed));
  notice.fade = &banner.Add<CanvasGroup>();
  notice.fade->blocksTouches = false;
  banner.SetActive(false);
  notice.banner = &banner;
}

}  // namespace scoopwell
