// A coin in the sand, which pays when a player's ball touches it. No undo brings it back. It sits
// beside the obstacle's script.
#pragma once

#include <vector>

#include "platform/base/named_enum.h"
#include "platform/scene/component.h"

namespace scoopwell {

class AudioSource;
class ObstacleScript;
class ParticleEmitter;

// How a coin looks. Stored by number, in its record's `power`.
SCOOPWELL_NAMED_ENUM(CoinType, coin10, coin25, coin50);

class CoinScript : public Component {
 public:
  // A number that is no `CoinType` counts as the first. With no parts there is nothing to take.
  void SetupCoin(int index);
  void Pickup();

  // --- Set by the template

  ObstacleScript* obstacleScript = nullptr;
  // By `CoinType`.
  std::vector<Node*> coinParts;
  ParticleEmitter* particleSystem = nullptr;
  AudioSource* audioSource = nullptr;

 private:
  // The part that shows; null once it is taken.
  Node* coin_ = nullptr;
};

}  // namespace scoopwell
