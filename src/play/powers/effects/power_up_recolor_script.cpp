/*
 * Repaints the ball at the start, and looks at its cup again whenever the power starts, ends or is
 * undone. Only an undo puts back the colour the ball had before.
 */
#include "play/powers/effects/power_up_recolor_script.h"

#include "core/model/ball_item.h"
#include "play/ball/ball_script.h"

namespace scoopwell {

void PowerUpRecolorScript::StartPower(BallScript& ball, int colorIndex, int steps) {
  PowerScript::StartPower(ball, steps);
  colorIndex_ = colorIndex;
  // Must be read before `Paint` overwrites it.
  savedColorIndex_ = ball.ballColor;
  Paint(colorIndex);
  // The cup has to judge the new colour, so this follows the painting.
  TryCupAgain();
}

void PowerUpRecolorScript::Restart() {
  Paint(static_cast<int>(ball().ballItem->ballColor));
  PowerScript::Restart();
}

void PowerUpRecolorScript::EndPower() {
  PowerScript::EndPower();
  TryCupAgain();
  if (alive()) RemovePower();
}

void PowerUpRecolorScript::UndoPower() {
  PowerScript::UndoPower();
  TryCupAgain();
  Paint(savedColorIndex_);
  if (alive()) RemovePower();
}

void PowerUpRecolorScript::Paint(int colorIndex) {
  ball().ballColor = colorIndex;
  ball().SetupColor(colorIndex);
}

// The wrong cup that the ball lies in may be the right one now.
void PowerUpRecolorScript::TryCupAgain() {
  if (!ball().inBasket || ball().isCaught()) return;
  // Cleared so that the check treats the ball as one that is in no cup yet.
  ball().inBasket = false;
  ball().CheckBallInBasket();
}

}  // namespace scoopwell
