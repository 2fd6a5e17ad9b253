/*
 * Runs one endless blinking routine for both eyes; a bump restarts it with the eyes shut.
 */
#include "play/ball/eye_script.h"

#include "platform/render/sprite_renderer.h"
#include "play/ball/blink.h"

namespace scoopwell {

void EyeScript::OnStart() { StartRoutine(blinking_, Blink(0, blink::DrawPause())); }

void EyeScript::Bounce() { StartRoutine(blinking_, Blink(blink::kShutFrame, blink::kShutTime)); }

Routine EyeScript::Blink(int frame, float pause) {
  while (true) {
    Show(frame);
    co_await Seconds(pause);
    // After a bump, frame 2 is held for 0.4 seconds and the blink goes on from there; later rounds
    // start at 0.
    for (; frame < std::ssize(frames); ++frame) {
      Show(frame);
      co_await Seconds(blink::kFrameTime);
    }
    frame = 0;
    pause = blink::DrawPause();
  }
}

void EyeScript::Show(int frame) { leftEye->picture = rightEye->picture = frames.at(frame); }

}  // namespace scoopwell
