/*
 * Runs the life of a power, from Active through Blinking to Done, driven by `OnStep`. One counter
 * holds the steps in the present state and goes back to 0 when the state changes, while another
 * runs on through the blinking. `Finish` takes the power off its ball's list, and the ways out
 * differ in what they do besides.
 */
#include "play/powers/power_script.h"

#include <algorithm>

#include "core/game_manager.h"
#include "core/solution/solution_control.h"
#include "platform/audio/audio_source.h"
#include "platform/base/time.h"
#include "play/ball/ball_script.h"
#include "play/powers/power_container_script.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {
namespace {

// Steps from one toggle to the next: at first, and how many fewer at the end.
constexpr int kSlowestBlink = 15;
constexpr float kBlinkSpeedUp = 12;

// The pause shrinks from 15 steps to 3. After the first toggle, at step 15, it is 15 - 12 * 15 /
// 100 = 13.2, rounded to 13, so the second comes at step 28.
int StepsToNextToggle(int stepsBlinked) {
  constexpr int kAll = PowerScript::kBlinkSteps;
  return RoundToInt(kSlowestBlink - kBlinkSpeedUp * std::min(stepsBlinked, kAll) / kAll);
}

}  // namespace

void PowerScript::OnCreate() { totalSteps_ = RoundToInt(duration / Time::Get().step()); }

void PowerScript::StartPower(BallScript& ball, int steps) {
  ball_ = &ball;
  totalSteps_ = steps;
  Activate();
}

void PowerScript::Restart() {
  // The ball and the total stay as they were. `Activate` also shows the renderer again, in case a
  // blink had just hidden it.
  step_ = frameCounter_ = 0;
  Activate();
}

void PowerScript::Activate() {
  state_ = PowerUpState::Active;
  Show(true);
  if (audioSource && SettingsView::instance->soundOn()) audioSource->Play();
}

void PowerScript::OnStep() {
  if (!ball_ || GameManager::instance->solutions().IsPausedDuringSolutionPlayback()) return;
  ++frameCounter_;
  ++step_;
  if (state_ == PowerUpState::Blinking) {
    CountBlinkingStep();
  } else if (state_ == PowerUpState::Active) {
    CountActiveStep();
  }
  // Counting may have stopped the power and destroyed its node, and then `Advance` must not run.
  if (alive()) Advance();
}

void PowerScript::CountActiveStep() {
  if (ball_->isCaught()) return StopPower();
  const SolutionControl& solutions = GameManager::instance->solutions();
  if (solutions.isRecordingSolution && ball_->paused()) return;
  if (solutions.isShowingSolution && !solutions.autoPlayIsRunning) return;
  // A power of 300 steps starts to blink at step 200, which leaves it the last hundred.
  if (frameCounter_ == totalSteps_ - kBlinkSteps) StartBlink();
}

void PowerScript::CountBlinkingStep() {
  if (frameCounter_ == toggleFrame_) {
    blinkOn_ = !blinkOn_;
    Show(blinkOn_);
    toggleFrame_ += StepsToNextToggle(frameCounter_);
    ToggleBlink();
  }
  if (frameCounter_ >= kBlinkSteps) {
    Show(false);
    EndPower();
  }
}

void PowerScript::StartBlink() {
  if (state_ != PowerUpState::Active) return;
  state_ = PowerUpState::Blinking;
  frameCounter_ = 0;
  toggleFrame_ = kSlowestBlink;
  blinkOn_ = true;
}

void PowerScript::StopBlink() {
  state_ = PowerUpState::Done;
  frameCounter_ = 0;
  Show(true);
}

void PowerScript::StopPower() {
  // It leaves the ball's list first, since `RemovePower` destroys the node.
  Finish();
  RemovePower();
}

void PowerScript::Finish() {
  state_ = PowerUpState::Done;
  frameCounter_ = 0;
  ball_->powerContainer->RemovePower(*this);
}

void PowerScript::Show(bool shown) {
  if (powerRenderer) powerRenderer->SetActive(shown);
}

}  // namespace scoopwell
