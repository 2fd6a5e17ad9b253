/*
 * Gives a button its enabled or disabled look and routes taps: clickEvent when enabled, a tooltip
 * when not. At most one tooltip is tracked at a time, and toolTip stays set until RemovedToolTip
 * reports its end.
 */
#include "screens/buttons/enabled_button.h"

#include "data/localization_manager.h"
#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "screens/buttons/tool_tip_script.h"

namespace scoopwell {

void EnabledButton::OnEnable() { Log("EnabledButton {} enabled", node().name()); }

void EnabledButton::OnDisable() {
  // Hidden with its screen, the tooltip would lose its fade and stay for good.
  if (toolTip) toolTip->node().Destroy();
}

void EnabledButton::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (buttonImage) buttonImage->color = interactable ? enabledColor : disabledColor;
  if (buttonText) buttonText->color = interactable ? enabledTextColor : disabledTextColor;
  if (iconImage) iconImage->SetPicture(interactable ? enabledIcon : disabledIcon);
}

void EnabledButton::Click() {
  if (interactable_) {
    // Further taps while the tooltip is up do nothing, so tooltips do not pile up.
    clickEvent.Raise();
  } else if (!toolTip && !toolTipKey.empty()) {
    ShowToolTip();
  }
}

void EnabledButton::ShowToolTip() {
  toolTip = node().parent()->AddChild("ToolTip", toolTipTemplate).Get<ToolTipScript>();
  toolTip->label->SetText(
      LocalizationManager::GetLocalizedValue(toolTipKey, toolTipDefaultEnglish));
  // The offset is in canvas units: at a scale factor of 2, an offset of 10 moves it by 20.
  toolTip->node().SetPosition2D(XY(node().position()) + toolTipOffset * Canvas::scaleFactor());
  toolTip->RemovedToolTip.Subscribe(this, &EnabledButton::OnRemovedToolTip);
}

void EnabledButton::OnRemovedToolTip(ToolTipScript& removed) {
  // A late report from an earlier tooltip must not clear the current one.
  if (&removed != toolTip) return;
  removed.RemovedToolTip.Unsubscribe(this);
  toolTip = nullptr;
}

}  // namespace scoopwell
