// A door that swings freely about one end, and the base of everything else that turns on an axle.
#pragma once

#include "play/obstacles/hinged/turn_recorder.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {

class TrapDoorScript : public ObstacleScript {
 public:
  // A blast that reaches the door. It hides the base's, which pushes a body as a whole.
  virtual void BombDetonated(Vec2 center, float radius, float effectRadius);

  void Pause() override;
  void RecordChanges(SolutionPlaybackFrame& frame) override;
  void Playback(const SolutionPlayback& move) override;

  // The part that turns, whose body is `rigidBody`. Set by the template; a peg finds its own.
  Ref<Node> door;

 protected:
  struct Motor {
    // Degrees a second, at full power.
    float topSpeed;
    float torqueImpulse;
  };

  // One step's push. The record's `time` is the power, from -1 to 1; positive is clockwise.
  void Drive(Motor motor);
  // One of the door's two ends, 1 or -1.
  Vec2 DoorEnd(float side) const;

  TurnRecorder turns_;

 private:
  Routine BombBlastWave(Vec2 force, float delay);
};

}  // namespace scoopwell
