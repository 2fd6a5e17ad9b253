/*
 * Turns contacts into sound: a tag gives a surface, and the surface selects a list of hit clips
 * and a rolling loop. Hits play on one source, while rolling has an optional second one whose
 * volume follows the speed. The end of rolling starts a fade on that second source, which the next
 * audible roll cancels.
 */
#include "play/common/surface_sounds.h"

#include "core/math/qb_lerp.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "play/common/clip_choice.h"
#include "play/common/tags.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

constexpr float kRollVolumePerSpeed = 0.05f;
constexpr float kFadeSeconds = 0.2f;

// Without a settings view the sound counts as off.
bool SoundIsOn() { return SettingsView::instance && SettingsView::instance->soundOn(); }

}  // namespace

Surface SurfaceOf(std::string_view tag) {
  if (tag == tags::kSoil || tag == tags::kSand) return Surface::Sand;
  if (tag == tags::kWood) return Surface::Wood;
  if (tag == tags::kWall || tag == tags::kStone || tag == tags::kRock) return Surface::Wall;
  return tag == tags::kBall ? Surface::Ball : Surface::None;
}

SurfaceSounds& SurfaceSounds::AddTo(Node& node, bool rolls) {
  auto& sounds = node.Add<SurfaceSounds>();
  sounds.audioSource = &node.Add<AudioSource>();
  if (rolls) {
    sounds.rollSource =
        &node.Add<AudioSource>(AudioSource::Setup{.clip = {}, .volume = 0, .loop = true});
  }
  return sounds;
}

void SurfaceSounds::Hit(Surface surface, float volume) {
  const std::vector<AudioClip>* clips = ClipsOf(surface);
  if (!audioSource || !running() || !clips || clips->empty() || !SoundIsOn()) return;
  // A clip still playing gives way only to a hit on another surface, so quick knocks on one
  // surface don't keep restarting it.
  if (audioSource->isPlaying() && surface != lastHit_) return;
  // Set only once the hit is sure to sound, so an ignored hit leaves it alone.
  lastHit_ = surface;
  audioSource->SetVolume(Clamp01(volume));
  PlayAnotherClip(*audioSource, *clips, draw);
}

void SurfaceSounds::Roll(Surface surface, float speed) {
  if (!rollSource) return;
  // The loop may be playing from before the sound was switched off.
  if (!SoundIsOn()) return rollSource->SetVolume(0);
  // A fade left running would go on lowering the volume that is set next.
  fading_.Stop();
  // Speed 10 gives a volume of 0.5, and from 20 on it is full.
  rollSource->SetVolume(Clamp01(speed * kRollVolumePerSpeed));
  const AudioClip* loop = LoopOf(surface);
  // Starting a loop that already plays would throw it back to its beginning at each call. A
  // surface without a loop leaves the present one going.
  if (loop && (*loop != rollSource->clip() || !rollSource->isPlaying())) rollSource->Play(*loop);
}

void SurfaceSounds::StopRolling(Surface surface) {
  const AudioClip* loop = LoopOf(surface);
  // Leaving a surface whose loop has already been replaced by another's must not fade the new one.
  if (rollSource && loop && *loop == rollSource->clip()) StartRoutine(fading_, FadeRoll());
}

const std::vector<AudioClip>* SurfaceSounds::ClipsOf(Surface surface) const {
  if (surface == Surface::Sand) return &sandClips;
  if (surface == Surface::Wood) return &woodClips;
  if (surface == Surface::Wall) return &wallClips;
  return surface == Surface::Ball ? &ballClips : nullptr;
}

const AudioClip* SurfaceSounds::LoopOf(Surface surface) const {
  if (surface == Surface::Sand) return &sandLoop;
  if (surface == Surface::Wood) return &woodLoop;
  return surface == Surface::Wall ? &wallLoop : nullptr;
}

// Each frame counts as one physics step.
Routine SurfaceSounds::FadeRoll() {
  // Fading from the present volume avoids a jump when the roll was quiet.
  const float from = rollSource->volume();
  for (float t = 0; t < kFadeSeconds; t += Time::Get().step()) {
    rollSource->SetVolume(QBLerp::EaseInCubic(from, 0.f, t, kFadeSeconds));
    co_await NextFrame();
  }
  rollSource->SetVolume(0);
}

}  // namespace scoopwell
