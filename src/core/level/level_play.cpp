// The game manager during play: pausing, and what the balls report.

#include <algorithm>

#include "core/camera/camera_script.h"
#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/solution/solution_control.h"
#include "data/local_db.h"
#include "editor/level_editor.h"
#include "platform/audio/audio_source.h"
#include "platform/ui/animator.h"
#include "play/ball/ball_script.h"
#include "play/common/play_object.h"
#include "play/cups/basket_script.h"
#include "rewards/seasons/seasons.h"
#include "screens/game/game_view.h"
#include "screens/settings/settings_view.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// The one level of the first stage that does not point to the restart button.
constexpr int kLevelWithoutLostBallAlert = 1005;
// A ball above this has left the board for good, and the camera doesn't follow it.
constexpr float kHighestFollowedBall = 1000;

void AlertRestartButton() {
  Log("Animate Restart Button");
  GameView::instance->restartButtonAnim->Play("Alert");
}

}  // namespace

// Forcing repeats the broadcast when play is already paused, which also reaches objects added
// since the last pause. Even a forced pause does nothing while a solution plays by itself.
void GameManager::PausePhysics(bool forcePause) {
  if ((physicsPaused && !forcePause) || solutions().autoPlayIsRunning) return;
  for (Node* container : playContainers()) container->Broadcast(&PlayObject::Pause);
  physicsPaused = true;
}

// The music comes before the check on purpose of order: it starts again even if the physics was
// never paused or a solution is playing.
void GameManager::ResumePhysics() {
  if (SettingsView::instance->musicOn() && !musicSource->isPlaying()) musicSource->Play();
  if (!physicsPaused || solutions().autoPlayIsRunning) return;
  Log("Resume Physics");
  solutions().isShowingSolution = false;
  for (Node* container : playContainers()) container->Broadcast(&PlayObject::Resume);
  physicsPaused = false;
}

// Follows the fastest ball. The ball already followed is never faster than itself, so its repeated
// reports end here and it is announced once. With a ball at speed 2 followed, one at 2 is ignored
// and one at 3 takes over.
void GameManager::BallMoves(BallScript& ball) {
  if (movingBall && ball.speed <= movingBall->speed) return;
  movingBall = ball;
  ballsParent->Broadcast(&PlayObject::BallStartsMove, ball);
}

// A slower ball that stops changes nothing. Clearing movingBall lets the next ball that moves take
// over at any speed; it is done after the broadcast, so listeners still find the ball set.
void GameManager::BallStopsMoving(BallScript& ball) {
  if (movingBall != &ball) return;
  ballsParent->Broadcast(&PlayObject::BallStopsMove, ball);
  movingBall = nullptr;
}

void GameManager::BallEnteredBasket(BallScript& ball, BasketScript& basket, bool correctColor) {
  if (UIManager::state == GameState::gameView) {
    if (correctColor) {
      CatchBall(ball, basket);
    } else {
      Log("wrong ball in wrong basket");
    }
  } else if (UIManager::state == GameState::mainView && isMainMenuLevel() && correctColor) {
    CatchMenuBall(ball);
  }
}

// Counts one ball down and, at zero, ends the level or the recording.
void GameManager::CatchBall(BallScript& ball, BasketScript& basket) {
  // The count goes down inside the log call, so the line can't be dropped as mere logging.
  Log("BallEnteredBasket balls left:{}", --ballsLeft);
  AddLevelObject("GoalParty", basket.starPos->position());
  // Recorded before EndRecordSolution below, so that the last ball's catch is still part of the
  // solution.
  solutions().RecordEvent({PlaybackItem::ball, ball.index, XY(ball.node().position()),
                           ball.node().angle(), PlaybackAction::EnterBasket});
  EndOnboardingTutorial();
  if (ballsLeft != 0) return;

  Log("level completed");
  // Solving a level while recording is no win: LevelCompleted, with its unlocking and analytics,
  // is left out.
  if (solutions().isRecordingSolution) {
    solutions().EndRecordSolution(true);
    if (LevelEditor::IsOn()) LevelEditor::instance->FinishRecording();
  } else {
    LevelCompleted();
  }
}

void GameManager::CatchMenuBall(BallScript& ball) {
  AddLevelObject("GoalParty", ball.node().position());
  // Returns before DidSolveLevel, so during Halloween a catch on the menu leaves
  // firstMainMenuSolve as it was.
  if (GameGlobals::halloween) {
    seasons().StartRoutine(seasons().ShowHalloweenReward(Seasons::kRewardDelay));
    return;
  }
  firstMainMenuSolve = localDB->DidSolveLevel(level->id);
  if (firstMainMenuSolve && !IsChinaApp()) {
    seasons().StartRoutine(seasons().ShowEasterEggReward(Seasons::kRewardDelay));
  }
}

// Takes back the count made in CatchBall, again inside the log call. With one ball left, a ball
// rolling out makes it 2, and both must then be caught. A ball of the wrong colour was never
// counted.
void GameManager::BallLeftBasket(BallScript&, BasketScript&, bool correctColor) {
  if (correctColor) Log("BallEnteredBasket balls left:{}", ++ballsLeft);
}

void GameManager::IronBallEnteredCup() {
  if (level->stage_id == kFirstStageID) AlertRestartButton();
}

// Without force the alert is kept to the first stage, less its one exception; with force it shows
// on any level.
void GameManager::BallIsLost(bool force) {
  if (force || (level->stage_id == kFirstStageID && level->id != kLevelWithoutLostBallAlert)) {
    AlertRestartButton();
  }
}

// Balls in a basket and empty entries are passed over. Balls at heights 12 and 1500 with a third
// in a basket at -3 give 12. When no ball counts, the camera's present target is returned, so the
// view stays where it is.
float GameManager::GetLowestBallPos() const {
  if (ballList.empty()) return 0;
  float lowest = kHighestFollowedBall;
  for (const BallScript* ball : ballList) {
    if (ball && !ball->inBasket) lowest = std::min(lowest, ball->node().position().y);
  }
  return lowest < kHighestFollowedBall ? lowest : CameraScript::instance->targetPos.y;
}

}  // namespace scoopwell
