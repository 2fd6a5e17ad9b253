// Turns the game manager's `levelData` into sand, balls, cups and obstacles, and takes them away
// again. Part of the game manager.
#pragma once

#include <memory>
#include <string>

#include "platform/scene/component.h"

namespace scoopwell {

struct BallItem;
class BallScript;

// How far behind the face of the sand the balls and cups stand.
inline constexpr float kPlayDepth = 2.6f;
// Just enough that a ball the sand hugs does not start inside it.
inline constexpr float kSnugHolePadding = 0.02f;

class LevelBuilder : public Component {
 public:
  // Replaces the level on the board, and any build still under way. A level with extra rows gets
  // its obstacles at the end of the frame; any other is whole on return.
  void Build();
  void CleanupLevel();
  void SetupBallsAndCups();
  // The hole a ball starts in.
  static void CutStartHole(const BallItem& item);
  // From a build until the next clean-up.
  bool hasLevel() const { return hasLevel_; }
  // Its obstacles are still to come.
  bool isBuilding() const { return building_.running(); }

  // Set while a level is built when one of its obstacles needs a newer app, and which.
  bool updateRequired = false;
  std::string updateInfo;

 private:
  Routine BuildLevel(bool frameDelay);
  void Prepare();
  void ClearBoard();
  void DestroyLevelObjects();
  void BuildSandAndBalls();
  BallScript* SetupBall(const std::shared_ptr<BallItem>& item, int index);
  void SetupCup(BallScript& ball, const BallItem& item, int index);
  void BuildObstacles();
  void Finish();
  void AskForUpdate();

  RoutineHandle building_;
  bool hasLevel_ = false;
};

}  // namespace scoopwell
