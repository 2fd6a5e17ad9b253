// The kit that the screens are laid out with. Each function adds a child to `parent` and returns
// the part that a view talks to; a control's name is the one that scripts tap it by.
//
//   auto& view = AddView<PauseView>(node, Backdrop::Dim);
//   Node& panel = AddPanel(*view.container, "Panel", at::Center({300, 220}));
//   AddLabel(panel, Localized("Paused"), at::TopBar(40, {20, 24}), kHeading);
//   AddButton(panel, "continue", at::Bottom({200, 60}, 24), {kPrimary, Localized("Continue")})
//       .OnClick(&view, &PauseView::ContinueButtonTapped);
#pragma once

#include <string>
#include <string_view>

#include "platform/scene/node.h"
#include "platform/ui/animator.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/text.h"
#include "screens/buttons/button_script.h"
#include "screens/layouts/palette.h"
#include "screens/layouts/placement.h"
#include "screens/view_script.h"

namespace scoopwell {

class InputField;
class Slider;
class Toggle;

// --- Structure

// An empty rectangle to put things in.
Node& AddBox(Node& parent, std::string name, const Placement& placement = at::Fill());
// Their children stand side by side, below each other or in lines, centred.
Node& AddRow(Node& parent, std::string name, const Placement& placement, float spacing);
Node& AddColumn(Node& parent, std::string name, const Placement& placement, float spacing);
Node& AddGrid(Node& parent, std::string name, const Placement& placement, int columns,
              float spacing);

// `Dim` darkens what is behind the view and keeps touches from it.
enum class Backdrop { None, Dim };

// Gives the view its `container`, which fills the screen, and its `fade`.
void FrameView(ViewScript& view, Backdrop backdrop);

template <typename View>
View& AddView(Node& node, Backdrop backdrop = Backdrop::None) {
  View& view = node.Add<View>();
  FrameView(view, backdrop);
  return view;
}

// --- Surfaces and pictures

inline constexpr float kRound = 1000;  // As a corner radius: a circle or a pill.

Image& AddShape(Node& parent, std::string name, const Placement& placement, Color color,
                float cornerRadius = 0);
Image& AddPicture(Node& parent, std::string_view picture, const Placement& placement,
                  Color tint = kWhite);
// One of the pictures in "Icons/". The plain signs are white, to be tinted; things such as "Coin"
// have their own colours.
Image& AddIcon(Node& parent, std::string_view icon, const Placement& placement,
               Color tint = kWhite);
// A card with a lip and a shadow that keeps touches from what is behind it.
Node& AddPanel(Node& parent, std::string name, const Placement& placement,
               Color color = palette::kCream);
// Covers its parent and keeps touches from what is behind it.
Image& AddDim(Node& parent);

// --- Texts

struct LabelStyle {
  float size = 18;
  Color color = palette::kBrown;
  // An outline with a drop below, which makes a text stand out from any background.
  Color outline = kClear;
  Align align = Align::Center;

  constexpr LabelStyle Sized(float newSize) const { return {newSize, color, outline, align}; }
  constexpr LabelStyle Colored(Color newColor) const { return {size, newColor, outline, align}; }
  constexpr LabelStyle Aligned(Align newAlign) const { return {size, color, outline, newAlign}; }
};

// On panels.
inline constexpr LabelStyle kHeading{27};
inline constexpr LabelStyle kBody{18, palette::kSoftBrown};
inline constexpr LabelStyle kCaption{13, palette::kSoftBrown};
// Over the board or a world.
inline constexpr LabelStyle kTitle{42, kWhite, palette::kBrown};
inline constexpr LabelStyle kOutlined{20, kWhite, palette::kBrown};

// In the player's language. Without `english` the key is the English text.
std::string Localized(const std::string& key, const std::string& english = {});

// It wraps and shrinks to fit.
Text& AddLabel(Node& parent, std::string text, const Placement& placement,
               const LabelStyle& style = kBody);

// --- Controls

struct ButtonColors {
  Color face;
  Color lip;
  Color ink;
};

inline constexpr ButtonColors kPrimary{palette::kGreen, Color::Hex(0x2B8F36), kWhite};
inline constexpr ButtonColors kVideo{palette::kOrange, Color::Hex(0xC8610F), kWhite};
inline constexpr ButtonColors kPlain{palette::kCream, Color::Hex(0xB5844A), palette::kBrown};
// In place of `kPlain` on a cream panel.
inline constexpr ButtonColors kQuiet{palette::kSand, Color::Hex(0xCBA165), palette::kBrown};
inline constexpr ButtonColors kInfo{palette::kBlue, Color::Hex(0x2368BF), kWhite};
inline constexpr ButtonColors kDanger{palette::kRed, Color::Hex(0xB02E24), kWhite};

struct ButtonLook {
  ButtonColors colors = kPlain;
  std::string text;
  // Left of the text, or alone when there is none. A button without an icon always has a label.
  std::string icon;
};

// A button that sinks and clicks when pressed, pales while it is not interactable, and has an
// animator with the stock states. Further content goes under its `rTRN`.
ButtonScript& AddButton(Node& parent, std::string name, const Placement& placement,
                        const ButtonLook& look);
// A round one. `kIconButton` is its usual size.
inline constexpr Vec2 kIconButton{52, 56};
ButtonScript& AddIconButton(Node& parent, std::string name, const Placement& placement,
                            std::string icon, const ButtonColors& colors = kPlain);

Toggle& AddToggle(Node& parent, std::string name, const Placement& placement);
Slider& AddSlider(Node& parent, std::string name, const Placement& placement);
InputField& AddInputField(Node& parent, std::string name, const Placement& placement,
                          std::string placeholder = {});

// --- Indicators

struct Badge {
  Node& node;
  Text& label;
  Animator& animator;
};

// A count or a mark on the parent's upper right corner.
Badge AddBadge(Node& parent, std::string text, Color color = palette::kRed);

// Returns the bar, whose parent is its frame. It is as long as its right anchor or its
// `fillAmount` says, and starts full.
Image& AddProgressBar(Node& parent, std::string name, const Placement& placement,
                      Color color = palette::kGreen);

// The node's animator, added when it has none, with the stock states: "Idle"; "Bounce",
// "BigBounce" and "Shake", which play once; "Alert", "Reward" and "Spin", which loop.
Animator& AddAnimator(Node& node);

}  // namespace scoopwell
