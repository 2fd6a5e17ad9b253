/*
 * Builds the standard buttons, toggles, sliders and input fields out of plain shapes, and hands
 * back the component that drives each. Both kinds of button go through one builder, which stacks a
 * lip, a movable content box, a face, a caption and a veil; siblings added later lie in front.
 * Each builder makes the parts first and then stores pointers to them in the component, so the
 * order of the steps is also the order of drawing.
 */
#include "platform/ui/brush.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "screens/layouts/widgets.h"

namespace scoopwell {
namespace {

// How far a button's face stands above its lip, and so how far it sinks.
constexpr float kButtonDepth = 4;
constexpr float kRimWidth = 1.5f;
constexpr float kButtonRadius = 18;

// As shares of the height of a button's face.
constexpr float kIconShare = 0.62f;
constexpr float kTextShare = 0.44f;

// Pales the button it lies on while that is not interactable.
class Veil : public Graphic {
 public:
  // Holds a reference to the button, which must outlive the veil; the veil is a descendant of the
  // button's own node.
  Veil(const Button& button, float radius) : button_(button), radius_(radius) {
    color = Color::Hex(0xE6D8BF, 0.66f);
  }

  void Draw(const Brush& brush) override {
    // The state is read at each draw, so code that changes interactable has nothing to tell the
    // veil.
    if (!button_.interactable) brush.Rounded(rectTransform().rect(), color, radius_, 0);
  }

 private:
  const Button& button_;
  float radius_;
};

// Sizes everything from the face's height, so script.face must be set before the call. With a face
// 50 high, the icon is 31 across, the margin 13 and the text 22, and the text starts 49.2 from the
// left, just past the icon.
void AddCaption(ButtonScript& script, const ButtonLook& look) {
  Node& face = script.face->node();
  const float height = script.face->rectTransform().size().y;
  const Vec2 iconSize(height * kIconShare);
  const float margin = height * 0.26f;
  const bool hasIcon = !look.icon.empty();

  if (hasIcon) {
    const Placement place = look.text.empty() ? at::Center(iconSize) : at::Left(iconSize, margin);
    script.icon = &AddIcon(face, look.icon, place, look.colors.ink);
    // A button with only an icon gets no label here, so script.label is not set; a caller that
    // wants one adds it itself.
    if (look.text.empty()) return;
  }
  const float left = hasIcon ? iconSize.x + margin * 1.4f : margin;
  // White ink gets an outline in the lip's colour to stand out from the face; other inks get a
  // clear one.
  const Color outline = look.colors.ink == kWhite ? look.colors.lip : kClear;
  script.label = &AddLabel(face, look.text, at::Fill(left, 1, margin, 2),
                           {height * kTextShare, look.colors.ink, outline});
}

ButtonScript& AddRoundedButton(Node& parent, std::string name, const Placement& placement,
                               const ButtonLook& look, float radius) {
  Node& node = AddBox(parent, std::move(name), placement);
  const ButtonColors& colors = look.colors;
  AddShape(node, "Lip", at::Fill(0, kButtonDepth, 0, 0), colors.lip, radius);
  // Holds all that sinks on a press. The lip and the Button component stay on the outer node, so
  // they don't move with it.
  Node& content = AddBox(node, "Content");
  Node& rim = AddShape(content, "Rim", at::Fill(0, 0, 0, kButtonDepth), colors.lip, radius).node();
  AddShape(rim, "Shine", at::Fill(kRimWidth), Mix(colors.face, kWhite, 0.5f), radius - kRimWidth);

  auto& button = node.Add<Button>();
  auto& script = node.Add<ButtonScript>();
  script.button = &button;
  // As far down as the rim is raised, so a pressed face comes to rest exactly over the lip.
  script.offset = {0, -kButtonDepth};
  script.rTRN = &RectTransform::Of(content);
  // The inset is 3.75 at the top but 1.5 elsewhere, which leaves a wider strip of the shine in
  // view along the upper edge.
  script.face = &AddShape(rim, "Face", at::Fill(kRimWidth, 2.5f * kRimWidth, kRimWidth, kRimWidth),
                          colors.face, radius - kRimWidth);
  script.animator = &AddAnimator(node);
  AddCaption(script, look);
  // Added after the caption, to pale the icon and text along with the face. It moves with the
  // content.
  AddBox(content, "Veil").Add<Veil>(button, radius);
  return script;
}

// A sunken field with a rim.
void AddWell(Node& parent, float radius) {
  // The well is inset by 4 at the top and 2 on the other sides, so the rim looks like a shadow
  // falling into it.
  AddShape(parent, "Rim", at::Fill(), palette::kTan, radius);
  AddShape(parent, "Well", at::Fill(2, 4, 2, 2), kWhite, radius - 2);
}

}  // namespace

ButtonScript& AddButton(Node& parent, std::string name, const Placement& placement,
                        const ButtonLook& look) {
  return AddRoundedButton(parent, std::move(name), placement, look, kButtonRadius);
}

ButtonScript& AddIconButton(Node& parent, std::string name, const Placement& placement,
                            std::string icon, const ButtonColors& colors) {
  return AddRoundedButton(parent, std::move(name), placement, {colors, "", std::move(icon)},
                          kRound);
}

Toggle& AddToggle(Node& parent, std::string name, const Placement& placement) {
  Node& node = AddBox(parent, std::move(name), placement);
  AddWell(node, 9);
  auto& toggle = node.Add<Toggle>();
  toggle.checkMark = &AddIcon(node, "Check", at::Fill(4), kPrimary.lip).node();
  // Set after the check mark is assigned, so the first state has a mark to act on.
  toggle.SetOn(false);
  return toggle;
}

Slider& AddSlider(Node& parent, std::string name, const Placement& placement) {
  Node& node = AddBox(parent, std::move(name), placement);
  // Stretched over the full width and centred on the height, 10 thick; the handle, at 28, stands
  // out above and below it.
  const Placement track{.anchorMin = {0, 0.5f}, .anchorMax = {1, 0.5f}, .sizeDelta = {0, 10}};
  auto& slider = node.Add<Slider>();
  slider.fill = &AddProgressBar(node, "Track", track).rectTransform();
  slider.handle =
      &AddShape(node, "Handle", at::Size(28, 28), palette::kTan, kRound).rectTransform();
  AddShape(slider.handle->node(), "Face", at::Fill(2, 2, 2, 4), kWhite, kRound);
  slider.SetValue(0);
  return slider;
}

InputField& AddInputField(Node& parent, std::string name, const Placement& placement,
                          std::string placeholder) {
  Node& node = AddBox(parent, std::move(name), placement);
  AddWell(node, 12);
  // The typed text doesn't wrap, so a long line runs on past the field; the mask cuts it off at
  // the edges.
  node.Add<RectMask>();
  const Placement line = at::Fill(12, 4, 12, 2);
  const LabelStyle style = kBody.Aligned(Align::Left);
  auto& field = node.Add<InputField>();
  // Shares its placement and alignment with the label, so typed text begins just where the hint
  // did.
  field.placeholder =
      &AddLabel(node, std::move(placeholder), line, style.Colored(palette::kTan)).node();
  field.label = &AddLabel(node, "", line, style.Colored(palette::kBrown));
  field.label->style.wrap = false;
  return field;
}

}  // namespace scoopwell
