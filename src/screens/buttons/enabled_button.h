// A button with an enabled and a disabled look, which says why when it is tapped while disabled.
// Its `Button` stays interactable and is bound to `Click`.
#pragma once

#include <string>

#include "platform/base/color.h"
#include "platform/render/picture.h"
#include "platform/scene/component.h"
#include "platform/scene/templates.h"

namespace scoopwell {

class Image;
class Text;
class ToolTipScript;

class EnabledButton : public Component {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  void Click();
  void OnRemovedToolTip(ToolTipScript& removed);

  void OnEnable() override;
  void OnDisable() override;

  Event<> clickEvent;

  // Each is optional.
  Image* buttonImage = nullptr;
  Image* iconImage = nullptr;
  Text* buttonText = nullptr;
  Color enabledColor;
  Color disabledColor;
  Color enabledTextColor;
  Color disabledTextColor;
  Picture enabledIcon;
  Picture disabledIcon;

  // Builds a node with a `ToolTipScript`. Without a key there is no tooltip.
  Builder toolTipTemplate;
  std::string toolTipKey;
  std::string toolTipDefaultEnglish;
  // From the button, in canvas units.
  Vec2 toolTipOffset;
  Ref<ToolTipScript> toolTip;

 private:
  void ShowToolTip();

  bool interactable_ = false;
};

}  // namespace scoopwell
