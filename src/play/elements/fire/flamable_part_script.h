// A piece of something that can burn. Its collider, if it has one, meets fire and water for the
// object; its mesh, if it has one, is where the flames rise.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class FlamableScript;
class ObstacleScript;

class FlamablePartScript : public Component {
 public:
  // The fire state behind that collider; null when it cannot burn.
  static FlamableScript* OwnerOf(const Collider& collider);
  static bool IsBurning(const Collider& collider);

  void OnCreate() override;
  void OnContactBegin(const Contact& contact) override;
  void OnContactStay(const Contact& contact) override;
  void OnTriggerBegin(Collider& other) override;
  void OnTriggerStay(Collider& other) override;
  void OnTriggerEnd(Collider& other) override;

  // Unless set, the nearest one at or above the part. Without one the part does nothing.
  Ref<FlamableScript> flamableScript;
  // What is left after the fire: its collider is off until the object has burnt down.
  bool inflamable = false;

 private:
  void MeetWater(const Collider& other);
  void PassFire(const Collider& other);

  // Null on a ball or a cup.
  Ref<ObstacleScript> obstacle_;
};

}  // namespace scoopwell
