// The ball turns into a bomb: it darkens, its fuse burns down, and it blows a crater.
#pragma once

#include <vector>

#include "platform/base/color.h"
#include "play/powers/power_script.h"

namespace scoopwell {

class MeshRenderer;

class PowerUpBombScript : public PowerScript {
 public:
  PowerUpBombScript() : PowerScript(PowerType::Bomb) {}

  void StartPower(BallScript& ball, int steps) override;
  void Restart() override;

  // --- Set by the template

  // The second half of its texture is empty, and slides over it as it burns.
  MeshRenderer* fuseRend = nullptr;
  // Along the fuse, from the ball outwards.
  std::vector<Node*> points;
  MeshRenderer* peg = nullptr;
  Node* spark = nullptr;

 private:
  void Advance() override;
  void ToggleBlink() override;
  void EndPower() override;
  void UndoPower() override;
  void RemovePower() override;

  void LookLikeABomb();
  Color OwnColor() const;
};

}  // namespace scoopwell
