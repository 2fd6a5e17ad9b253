// A plank on a pivot anywhere along it, with or without a motor.
#pragma once

#include "play/common/blast_targets.h"
#include "play/obstacles/hinged/trap_door_script.h"

namespace scoopwell {

class SeeSawScript : public TrapDoorScript, public BlastedMachine {
 public:
  void Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) override;
  // Pushes each end by how near it is, so the plank turns. It reaches further than `effectRadius`.
  void BombDetonated(Vec2 center, float radius, float effectRadius) override;

  void RecordChanges(SolutionPlaybackFrame& frame) override;
  void Playback(const SolutionPlayback& move) override;

  void OnStep() override;

  // Shows that there is a motor. Set by the template.
  Node* gear = nullptr;

 private:
  Routine BombBlastWave(Vec2 center, float radius, float delay);
};

}  // namespace scoopwell
