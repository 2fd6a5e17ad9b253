// Where the objects on the board report an event before they act on it. The shared part of the
// event happens here, and a solution that is being recorded takes note of it. Each answers whether
// the caller may go on. Part of the game manager.
#pragma once

#include "core/solution/solution.h"
#include "platform/scene/component.h"

namespace scoopwell {

class BallScript;
class ObstacleScript;

class PlayEvents : public Component {
 public:
  // These two detonate. `scale` is 1 for a ball or a bomb of the ordinary size.
  bool TriggerBallExplosion(const BallScript& ball, float scale);
  bool TriggerBombExplosion(const ObstacleScript& bomb, float scale);

  bool TriggerBalloonExplosion(const ObstacleScript& balloon);
  bool TriggerPinkBallExplosion(const ObstacleScript& ball);
  // Clears the sand in front of it.
  bool TriggerBumper(const ObstacleScript& bumper);
  bool TriggerPowerUp(const ObstacleScript& powerUp, int ballIndex);
  // Credits it to the player.
  bool TriggerCoin(const ObstacleScript& coin);

  // `flamable` is the object that burns: an obstacle, a ball or a cup.
  bool TriggerFire(const Node& flamable, PlaybackAction playbackAction);
  bool TriggerFireOn(const Node& flamable) { return TriggerFire(flamable, PlaybackAction::FireOn); }
  bool TriggerFireOff(const Node& flamable) {
    return TriggerFire(flamable, PlaybackAction::FireOff);
  }
  bool TriggerFireDone(const Node& flamable) {
    return TriggerFire(flamable, PlaybackAction::FireDone);
  }

  // Blows a crater, pushes what is near and destroys what is fragile (play/common/blast_targets.h).
  void Detonate(const Node& bombObj, float bombSize);
};

}  // namespace scoopwell
