// A power at work on one ball: it counts physics steps, blinks through the last hundred and ends.
// Its node hangs under the ball, whose `PowerContainerScript` makes and starts it.
//
// There are three ways out: `EndPower` when its time is up, `StopPower` at the cup and `UndoPower`.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "play/powers/power_type.h"

namespace scoopwell {

class AudioSource;
class BallScript;

class PowerScript : public Component {
 public:
  enum class PowerUpState { Idle, Active, Blinking, Done };

  // A power of no more steps than this never blinks, and never runs out.
  static constexpr int kBlinkSteps = 100;

  explicit PowerScript(PowerType type) : powerType(type) {}

  virtual void StartPower(BallScript& ball, int steps);
  // The count begins again.
  virtual void Restart();
  virtual void StopPower();
  void RemovePowerAtUndo() { UndoPower(); }
  void StartBlink();
  void StopBlink();

  PowerUpState state() const { return state_; }
  // Since it was started or restarted.
  int step() const { return step_; }

  void OnCreate() override;
  void OnStep() final;

  // --- Set by the template

  const PowerType powerType;
  // What blinks, and what sounds at the start. Either may be null.
  Node* powerRenderer = nullptr;
  AudioSource* audioSource = nullptr;
  // In seconds, until `StartPower` says otherwise.
  float duration = 2;

 protected:
  // After each step that was counted.
  virtual void Advance() {}
  virtual void ToggleBlink() {}
  // These two take it off the ball's list and leave its node; the third destroys that.
  virtual void EndPower() { Finish(); }
  virtual void UndoPower() { Finish(); }
  virtual void RemovePower() { node().Destroy(); }

  BallScript& ball() const { return *ball_; }
  int totalSteps() const { return totalSteps_; }
  // Steps in the present state.
  int frameCounter() const { return frameCounter_; }
  bool blinkOn() const { return blinkOn_; }

 private:
  void Activate();
  void Finish();
  void CountActiveStep();
  void CountBlinkingStep();
  void Show(bool shown);

  // It outlives the effect, which hangs under it.
  BallScript* ball_ = nullptr;
  PowerUpState state_ = PowerUpState::Idle;
  int totalSteps_ = 0;
  int step_ = 0;
  int frameCounter_ = 0;
  int toggleFrame_ = 0;
  bool blinkOn_ = false;
};

}  // namespace scoopwell
