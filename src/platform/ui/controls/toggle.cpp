/*
 * Switches a check mark along with its state and reports changes.
 */
#include "platform/ui/controls/toggle.h"

#include "platform/scene/node.h"

namespace scoopwell {

void Toggle::OnCreate() { SetOn(isOn_); }

void Toggle::SetOn(bool on) {
  // Set even when nothing changed, so that `OnCreate` brings the mark into line.
  if (checkMark) checkMark->SetActive(on);
  if (std::exchange(isOn_, on) != on) changed.Raise(on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) SetOn(!isOn_);
}

}  // namespace scoopwell
