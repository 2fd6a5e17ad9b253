// Structure, surfaces, texts and indicators. The controls are in control_widgets.cpp.
#include "screens/layouts/widgets.h"

#include "data/localization_manager.h"
#include "screens/popups/dim_shield.h"

namespace scoopwell {
namespace {

constexpr float kPanelRadius = 26;
constexpr float kPanelLip = 7;

// As shares of a label's size.
constexpr float kOutlineShare = 0.085f;
constexpr float kDropShare = 0.07f;

// The group sits on the returned node itself, so callers may use `Get<LayoutGroup>()` on a row,
// column or grid without a null check.
Node& AddGroup(Node& parent, std::string name, const Placement& placement,
               const Arrangement& arrangement) {
  Node& group = AddBox(parent, std::move(name), placement);
  group.Add<LayoutGroup>(arrangement);
  return group;
}

}  // namespace

Node& AddBox(Node& parent, std::string name, const Placement& placement) {
  // The child goes after those already there and is drawn over them, so callers add from back to
  // front.
  Node& box = parent.AddChild(std::move(name));
  RectTransform::Of(box).SetPlacement(placement);
  return box;
}

Node& AddRow(Node& parent, std::string name, const Placement& placement, float spacing) {
  return AddGroup(parent, std::move(name), placement, {Arrangement::Flow::Row, spacing});
}

Node& AddColumn(Node& parent, std::string name, const Placement& placement, float spacing) {
  return AddGroup(parent, std::move(name), placement, {Arrangement::Flow::Column, spacing});
}

Node& AddGrid(Node& parent, std::string name, const Placement& placement, int columns,
              float spacing) {
  return AddGroup(parent, std::move(name), placement,
                  {.flow = Arrangement::Flow::Grid, .spacing = spacing, .columns = columns});
}

void FrameView(ViewScript& view, Backdrop backdrop) {
  RectTransform::Of(view.node());
  // Added before the container, so that it darkens what is behind the view and not the view's own
  // content. Without `Dim`, `view.fade` is left untouched.
  if (backdrop == Backdrop::Dim) view.fade = &AddDim(view.node());
  view.container = &AddBox(view.node(), "Container");
}

Image& AddShape(Node& parent, std::string name, const Placement& placement, Color color,
                float cornerRadius) {
  auto& image = AddBox(parent, std::move(name), placement).Add<Image>();
  image.color = color;
  image.cornerRadius = cornerRadius;
  return image;
}

Image& AddPicture(Node& parent, std::string_view picture, const Placement& placement, Color tint) {
  // Pictures and icons all get the same node name, so a caller that needs one later must keep the
  // returned reference.
  Image& image = AddShape(parent, "Picture", placement, tint);
  image.SetPicture(picture);
  return image;
}

Image& AddIcon(Node& parent, std::string_view icon, const Placement& placement, Color tint) {
  return AddPicture(parent, "Icons/" + std::string(icon), placement, tint);
}

Node& AddPanel(Node& parent, std::string name, const Placement& placement, Color color) {
  Node& panel = AddBox(parent, std::move(name), placement);
  panel.Add<TouchArea>();
  // The surfaces go into a box of their own that layouts ignore. A caller can then put a layout
  // group on the panel, as the stage page does for its notice, and have it arrange the content
  // alone.
  Node& card = AddBox(panel, "Card");
  card.Add<IgnoreLayout>();
  // Shadow, lip and face are stacked from back to front. The lip sticks out 7 units below the
  // panel. The shadow is 2 larger on each side and moved down by 11, so it ends 13 below the panel
  // and 6 below the lip.
  AddShape(card, "Shadow", at::Fill(-2).Moved({0, -kPanelLip - 4}), palette::kNight.WithAlpha(0.3f),
           kPanelRadius)
      .softness = 22;
  // Multiplying by a tan makes the lip a darker shade of whatever colour the panel has.
  AddShape(card, "Lip", at::Fill(0, 0, 0, -kPanelLip), color * Color::Hex(0xDABB8B), kPanelRadius);
  AddShape(card, "Face", at::Fill(), color, kPanelRadius);
  return panel;
}

Image& AddDim(Node& parent) {
  Image& dim = AddShape(parent, "Dim", at::Fill(), palette::kNight.WithAlpha(0.5f));
  dim.node().Add<TouchArea>();
  dim.node().Add<DimShield>();
  return dim;
}

std::string Localized(const std::string& key, const std::string& english) {
  // An empty `english` counts as none: `Localized("Update")` passes "Update" both as the key and
  // as the English text.
  return LocalizationManager::GetLocalizedValue(key, english.empty() ? key : english);
}

Text& AddLabel(Node& parent, std::string text, const Placement& placement,
               const LabelStyle& style) {
  auto& label = AddBox(parent, "Label", placement).Add<Text>();
  label.color = style.color;
  // Replaces the whole style, so the outline has to be set after it.
  label.style = {.size = style.size, .align = style.align};
  // The alpha decides: the default `kClear` gives neither outline nor drop. The widths are worked
  // out once, so a later change of `style.size` does not carry over to them.
  if (style.outline.a > 0) {
    label.style.outlineWidth = style.size * kOutlineShare;
    label.style.shadowOffset = {0, -style.size * kDropShare};
    label.style.outlineColor = label.style.shadowColor = style.outline;
  }
  label.SetText(std::move(text));
  return label;
}

Badge AddBadge(Node& parent, std::string text, Color color) {
  // The negative margins push the badge 7 units past the parent's right edge and 6 above its top.
  Node& badge = AddBox(parent, "Badge", at::TopRight({26, 26}, {-7, -6}));
  // Lets a badge hang on a parent that arranges its children without taking up a slot.
  badge.Add<IgnoreLayout>();
  AddShape(badge, "Rim", at::Fill(), kWhite, kRound);
  AddShape(badge, "Disc", at::Fill(2), color, kRound);
  Text& label = AddLabel(badge, std::move(text), at::Fill(3), {15, kWhite});
  label.style.wrap = false;
  // The animator is on the badge's root, so the rim, disc and label move as one.
  return {badge, label, AddAnimator(badge)};
}

Image& AddProgressBar(Node& parent, std::string name, const Placement& placement, Color color) {
  Node& frame = AddBox(parent, std::move(name), placement);
  // Drawn 3 units outside the placement on each side, so leave that much room around a bar.
  AddShape(frame, "Rim", at::Fill(-3), palette::kTan, kRound);
  AddShape(frame, "Groove", at::Fill(), palette::kSoftBrown, kRound);
  Image& bar = AddShape(frame, "Bar", at::Fill(), color, kRound);
  bar.fill = Image::Fill::Horizontal;
  return bar;
}

}  // namespace scoopwell
