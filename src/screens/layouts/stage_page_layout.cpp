/*
 * Builds a stage page as a tree of nodes and gives a StageScript on its root pointers to the parts
 * it works with. From top to bottom come a view behind a frame, a title plate across the view's
 * lower edge, and a bank that holds the level grid, a notice, an unlock button and a star burst.
 * Siblings are drawn in the order they are added, so the order of the calls is also the stacking
 * order. Level cells are not built along with the page: it stores the function that builds one.
 */
#include "screens/layouts/stage_page_layout.h"

#include "screens/layouts/star_party_layout.h"
#include "screens/layouts/widgets.h"
#include "screens/pickers/level_cell_script.h"
#include "screens/pickers/place_card.h"
#include "screens/pickers/stage_script.h"

namespace scoopwell {
namespace {

// How much of the page's edge the frame covers.
constexpr float kFrameWidth = 10;
constexpr float kViewHeight = 158;
constexpr float kTitleHeight = 44;
constexpr Vec2 kCellSize{58, 57};
constexpr float kCellSpacing = 7;

void BuildLevelCell(Node& node) {
  RectTransform::Of(node).SetPlacement(at::Center(kCellSize));
  auto& cell = node.Add<LevelCellScript>();
  cell.solvedColor = palette::kGreen;
  cell.skippedColor = palette::kBlue;
  cell.currentColor = palette::kYellow;
  cell.lockedColor = palette::kSand;

  // Reaches 4 units past the cell on each side and lies behind the button added below, so it shows
  // as a rim around the cell.
  Node& ring = AddShape(node, "Current", at::Fill(-4), kWhite, 22).node();
  AddAnimator(ring).defaultState = "Reward";
  ring.SetActive(false);
  cell.currentImage = &ring;

  ButtonScript& button = AddButton(node, node.name(), at::Fill(), {kPlain});
  button.OnClick(&cell, &LevelCellScript::LevelCellButtonTapped);
  // A button without an icon has a label, so there is one to remove. Nothing may use
  // `button.label` until it points to the new label, which goes on the face.
  button.label->node().Destroy();
  Node& face = button.face->node();
  cell.animator = button.animator;
  cell.buttonImage = button.face;
  cell.levelLabel = button.label = &AddLabel(face, "", at::Fill(3, 0, 3, 3), kOutlined.Sized(27));
  cell.statusImage = &AddIcon(face, "Lock", at::Center({26, 26}), kPlain.lip).node();
  cell.solvedImage = &AddIcon(face, "Star", at::TopRight({22, 22}, {-7, -9})).node();
}

void AddShadow(Node& page) {
  AddShape(page, "Shadow", at::Fill(2).Moved({0, -10}), palette::kNight.WithAlpha(0.35f), 26)
      .softness = 22;
}

Image& AddFrame(Node& page) {
  Image& frame = AddPicture(page, "Pickers/Frame", at::Fill());
  frame.keepAspect = false;
  return frame;
}

void AddNotice(Node& bank, StageScript& page) {
  Node& sign = AddPanel(bank, "Notice", at::Center({244, 0}, {0, 4}));
  // The panel is given no height of its own: `fitContent` takes it from the children.
  sign.Add<LayoutGroup>(Arrangement{.spacing = 6, .padding = {0, 11}, .fitContent = true});
  page.notice = &sign;
  page.comingSoon = &AddPicture(sign, "Pickers/ComingSoon", at::Size(112, 56)).node();
  page.stageBody = &AddLabel(sign, "", at::Size(216, 96), kBody.Colored(palette::kBrown));

  const Placement place = at::Size(196, 50);
  page.notifyButton = &AddButton(sign, "notify", place, {kInfo, Localized("Notify me"), "Bell"})
                           .OnClick(&page, &StageScript::NotifyButtonTapped)
                           .node();
  page.updateButton = &AddButton(sign, "update", place, {kPrimary, Localized("Update")})
                           .OnClick(&page, &StageScript::UpdateButtonTapped)
                           .node();
}

}  // namespace

void BuildStagePage(Node& node) {
  RectTransform::Of(node).SetPlacement(at::Center(kStagePageSize));
  auto& page = node.Add<StageScript>();
  AddShadow(node);
  page.place = &AddBox(node, "Place", at::Fill(kFrameWidth)).Add<PlaceCard>();
  page.place->viewHeight = kViewHeight;
  page.place->frame = &AddFrame(node);

  // 10 + 158 = 168 units from the top. The plate starts at 164 and is 34 high, so it covers the
  // seam. The bank runs from 209 to 14 above the page's bottom, which makes it 265 high: enough
  // for four rows of cells, 4 * 57 + 3 * 7 = 249.
  const float horizon = kFrameWidth + kViewHeight;
  Node& plate = AddPanel(node, "Title", at::Top({236, kTitleHeight - 10}, horizon - 4));
  page.stageTitle = &AddLabel(plate, "", at::Fill(14, 1, 14, 0), kHeading.Sized(20));

  Node& bank = AddBox(node, "Bank", at::Fill(0, horizon + kTitleHeight - 3, 0, kFrameWidth + 4));
  page.cellTemplate = BuildLevelCell;
  page.levelGrid = AddGrid(bank, "Levels", at::Fill(), 4, kCellSpacing).Get<LayoutGroup>();
  AddNotice(bank, page);
  page.unlockButton =
      &AddButton(bank, "unlock", at::Center({200, 64}), {kVideo, Localized("Unlock"), "Video"})
           .OnClick(&page, &StageScript::UnlockButtonTapped)
           .node();
  page.party = &AddStarParty(bank, at::Center({180, 160}));
}

void BuildStagePlaceholder(Node& node) {
  RectTransform::Of(node).SetPlacement(at::Center(kStagePageSize));
  AddShape(node, "Blank", at::Fill(), palette::kCream.WithAlpha(0.55f), 26);
}

}  // namespace scoopwell
