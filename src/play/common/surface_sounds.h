// The knocks and the rolling noise of a moving object, by the surface it touches. The object's
// script passes its contacts on; the sound setting is looked at here.
#pragma once

#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/scene/component.h"
#include "play/common/clip_choice.h"

namespace scoopwell {

class AudioSource;

enum class Surface { None, Sand, Wood, Wall, Ball };

// Sand and soil; wood; wall, stone and rock; ball. Any other tag is `None`.
Surface SurfaceOf(std::string_view tag);

class SurfaceSounds : public Component {
 public:
  // Adds one to the node, with a source for knocks and, if it `rolls`, one for that.
  static SurfaceSounds& AddTo(Node& node, bool rolls = true);

  // Silent for a surface without clips, and while a knock on another surface still sounds.
  void Hit(Surface surface, float volume);
  // In every step of a contact. A surface without a loop keeps the one that is playing.
  void Roll(Surface surface, float speed);
  // Fades the loop out if it is that surface's.
  void StopRolling(Surface surface);

  // A template may set others. Either source may be null.
  AudioSource* audioSource = nullptr;
  std::vector<AudioClip> sandClips = AudioClip::Variants("HitSand", 3);
  std::vector<AudioClip> woodClips = AudioClip::Variants("HitWood", 3);
  std::vector<AudioClip> wallClips = AudioClip::Variants("HitWall", 3);
  std::vector<AudioClip> ballClips = AudioClip::Variants("HitBall", 3);
  // Debris sets it: see `ClipDraw`.
  ClipDraw draw = ClipDraw::Level;
  AudioSource* rollSource = nullptr;
  AudioClip sandLoop = "RollSand";
  AudioClip woodLoop = "RollWood";
  AudioClip wallLoop = "RollWall";

 private:
  const std::vector<AudioClip>* ClipsOf(Surface surface) const;
  const AudioClip* LoopOf(Surface surface) const;
  Routine FadeRoll();

  Surface lastHit_ = Surface::None;
  RoutineHandle fading_;
};

}  // namespace scoopwell
