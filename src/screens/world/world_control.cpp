/*
 * A tap counts only if the start screen takes taps both at the press and at the release, and the
 * pointer has not left in between.
 */
#include "screens/world/world_control.h"

#include "platform/audio/audio.h"
#include "screens/settings/settings_view.h"
#include "screens/start/start_view.h"

namespace scoopwell {

void PlayWorldSound(std::string_view clip) {
  if (SettingsView::instance->soundOn()) Audio::Get().PlayOneShot(AudioClip(std::string(clip)));
}

void WorldControl::MouseDown() { SetPressed(StartView::instance->TakesTaps()); }

void WorldControl::OnPointerUp(const PointerEvent&) {
  if (pressed && StartView::instance->TakesTaps()) Tapped();
  SetPressed(false);
}

void WorldControl::SetPressed(bool now) {
  // The new state is stored before PressChanged runs, and repeating a state does not call it.
  if (std::exchange(pressed, now) != now) PressChanged();
}

}  // namespace scoopwell
