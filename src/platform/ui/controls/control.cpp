/*
 * Decides whether a control may act, by its own flag and its canvas groups.
 */
#include "platform/ui/controls/control.h"

#include "platform/scene/node.h"
#include "platform/ui/canvas.h"

namespace scoopwell {

bool Control::IsUsable() const {
  // Starts at the control's own node, whose group counts too.
  for (const Node* above = &node(); above; above = above->parent()) {
    const auto* group = above->Get<CanvasGroup>();
    if (group && !group->interactable) return false;
  }
  return interactable;
}

}  // namespace scoopwell
