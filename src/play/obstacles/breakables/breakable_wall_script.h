// Makes a wall, the ground or a rock shatter when a bomb's crater reaches it. It sits beside an
// `ObstacleScript`.
#pragma once

#include "platform/scene/component.h"
#include "play/common/blast_targets.h"

namespace scoopwell {

class BreakableWallScript : public Component, public CraterVictim {
 public:
  // The size that the level editor gives a new breakable block.
  static constexpr float wallwidth = 4;
  static constexpr float wallheight = 3.4f;

  void OnStart() override;
  void BombDetonatedAndCutHole(Vec2 bombCenter, float bombSize, float cutRadius) override;
  void UndoBreak() { isBroken = false; }
  // Throws its debris away from `pos` and lets go of its pegs.
  void Shatter(Vec2 pos, Vec2 force);

  bool isBroken = false;

 private:
  Routine BombBlastWave(Vec2 pos, Vec2 force, float delay);
};

}  // namespace scoopwell
