/*
 * Moves rTRN by offset on a press and back to zero on release.
 */
#include "screens/buttons/button_script.h"

#include "platform/audio/audio.h"
#include "platform/scene/node.h"
#include "platform/ui/rect_transform.h"

namespace scoopwell {

void ButtonScript::OnStart() {
  if (!button) button = node().Get<Button>();
}

void ButtonScript::Pressed() {
  // An unusable button neither moves nor clicks, but Released still resets it.
  if (!button || !button->IsUsable()) return;
  rTRN->SetAnchoredPosition(offset);
  Audio::Get().PlayOneShot("Tap");
}

void ButtonScript::Released() { rTRN->SetAnchoredPosition({}); }

}  // namespace scoopwell
