// The fire of one object: it counts the physics steps of burning, healing and dissolving, and shows
// and sounds them. The object's `FlamableScript` makes it at the first fire and owns it.
#pragma once

#include <vector>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace scoopwell {

class AudioSource;
class FirePart;
class FlamableScript;
class SpriteRenderer;

class FireParty : public Component {
 public:
  void Init(FlamableScript& flamable);
  void FireOn();
  void FireOff();
  // The object stops being solid at once, and crumbles away.
  void Dissolve();
  void StopFire();
  void Pause();
  void Resume();

  void OnStep() override;

  // Set by the template.
  Color glowColor;
  AudioSource* audioSource = nullptr;
  AudioSource* hissSource = nullptr;

 private:
  // Null once it is gone.
  Node* fuel() const;
  void ForEachFirePart(void (FirePart::*action)());
  void Count(int change, int steps);
  void Burn();
  void Heal();
  void Crumble();
  void Darken(float embers);
  Routine Glow_CR(Color to);
  Routine FadeSound_CR(float to);

  Ref<FlamableScript> flameScript_;
  std::vector<Ref<FirePart>> fireParts_;
  std::vector<Ref<Collider>> colliders_;
  std::vector<Ref<Collider>> inflamables_;
  std::vector<Ref<SpriteRenderer>> spriteParts_;
  float startAlpha_ = 1;
  // The glow that the object had of its own.
  Color coldGlow_ = kBlack;

  // From 0 to 1.
  float fireProgress_ = 0;
  int counter_ = 0;
  bool paused_ = false;
  RoutineHandle glowing_;
  RoutineHandle fading_;
};

}  // namespace scoopwell
