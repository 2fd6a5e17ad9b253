// Planks that turn about their common middle, with or without a motor: the cross and the cog.
#pragma once

#include "play/common/blast_targets.h"
#include "play/obstacles/hinged/trap_door_script.h"

namespace scoopwell {

class CrossScript : public TrapDoorScript, public BlastedMachine {
 public:
  void Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) override;
  void BombDetonated(Vec2 center, float radius, float effectRadius) override;

  void OnStep() override;
  void OnLateFrame() override;

  // Shows that there is a motor. Set by the template.
  Node* gear = nullptr;

 private:
  Routine BombBlastWave(Vec2 force, float delay);
};

}  // namespace scoopwell
