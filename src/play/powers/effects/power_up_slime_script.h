// The ball melts into a wobbling blob with its face on it. It rolls as it always does.
#pragma once

#include <vector>

#include "play/powers/power_script.h"

namespace scoopwell {

class SlimeScript;
class SpriteRenderer;

class PowerUpSlimeScript : public PowerScript {
 public:
  PowerUpSlimeScript() : PowerScript(PowerType::Slime) {}

  void StartPower(BallScript& ball, int steps) override;
  void Restart() override;

  void OnLateFrame() override;

  // --- Set by the template

  SlimeScript* slime = nullptr;
  // They take the ball's colour.
  std::vector<SpriteRenderer*> sprites;

 private:
  // The ball takes a second to set again, and only then is the power over.
  void EndPower() override;
  void UndoPower() override;
  void RemovePower() override;

  void Switch(bool on);
  Routine Scale_CR();
  void SetBallAlpha(float alpha);
  void SetFaceDepth(float depth);
  void ShowShine(bool shown);
  void RestoreBall();

  bool powerOn_ = true;
  RoutineHandle scaling_;
};

}  // namespace scoopwell
