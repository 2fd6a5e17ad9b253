// The fire state of an obstacle, a ball or a cup, on the object's top node. It owns the `FireParty`
// that times and shows the fire. An undo leaves fire alone: what has burnt stays burnt.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace scoopwell {

class FireParty;
class FlamablePartScript;
struct Blast;

enum class FireState { fireproof, flamable, burning, healing, dissolving, dissolved };

class FlamableScript : public Component {
 public:
  bool isBurning() const { return fireState == FireState::burning; }
  bool canCatchFire() const {
    return fireState == FireState::flamable || fireState == FireState::healing;
  }
  bool isBurntDown() const {
    return fireState == FireState::dissolving || fireState == FireState::dissolved;
  }
  // A ball in a helmet neither takes fire nor gives it.
  bool isShielded() const;

  // It touches fire. Counts once a physics step, however many contacts report it.
  void Ignite();
  void FireOn();
  // These two do nothing unless it is burning.
  void FireOff();
  void FireDone();
  // A strong one blows the fire out.
  void FeelBlast(const Blast& blast);

  void OnCreate() override;
  void OnStart() override;
  void OnStep() override;
  void OnDisable() override;

  // --- Set by the template

  FireState fireState = FireState::flamable;
  // The ignitions that light it, counted since it was last put out.
  int ignitionTime = 50;
  // The level cannot be won once it has burnt down.
  bool essential = false;
  // Otherwise it glows and flames, unharmed, until it is put out.
  bool combustible = true;
  // Everything from here down chars and vanishes; unless set, the whole object. A part broken off
  // takes its fuel along, and leaves nothing to char.
  Ref<Node> fuel;

  // Each part adds itself.
  std::vector<Ref<FlamablePartScript>> flamables;

 private:
  Ref<FireParty> fp_;
  int ignition_ = 0;
  bool ignitedThisStep_ = false;
  bool paused_ = false;
};

}  // namespace scoopwell
