// One prize of the scratch card: it lies behind the sand over its box, pops up when the sand is
// gone, and then either flies to the middle as a winner or shrinks away. Its template is named
// after the prize; the level owns it.
#pragma once

#include <string>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class ParticleEmitter;
class ScratchBoxScript;

class ScratchPrizeScript : public Component {
 public:
  void OnStart() override;

  void Setup(ScratchBoxScript& box, Vec3 pos, std::string prizeName, bool winning);
  // Nothing once it is `done`.
  void Open();
  // To `pos`, with confetti.
  void Win(Vec3 pos);
  void Hide();
  void HideNow();

  Ref<ScratchBoxScript> box;
  bool opened = false;
  bool winning = false;
  std::string prizeName;
  // Won or hidden: it can no longer open.
  bool done = false;
  // Null until it starts.
  ParticleEmitter* party = nullptr;

 private:
  Routine OpenCR();
  Routine WinCR(Vec3 pos);
  Routine HideCR();

  RoutineHandle opening_;
  RoutineHandle hiding_;
  RoutineHandle winning_;
};

}  // namespace scoopwell
