// Levels that no designer would make, played as no player would. Most of what this finds, it finds
// under the sanitizers. `--gtest_shuffle --gtest_repeat=N` plays other levels in each round.
#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "core/obstacles/obstacle_setup.h"
#include "core/sand/sand_digger.h"
#include "core/solution/solution_control.h"
#include "platform/physics/rigid_body.h"
#include "screens/ui_manager.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

using enum ObstacleType;

// Every choice comes from one generator, so a seed fixes the levels and the moves together. One
// more draw anywhere changes all that follows it for that seed.
class RandomLevelsTest : public LevelFixture, public testing::WithParamInterface<int> {
 protected:
  // Takes one of a thousand even steps and never reaches max: Between(0, 2) gives 0, 0.002 and so
  // on up to 1.998.
  float Between(float min, float max) { return min + (max - min) * (random_() % 1000) / 1000; }
  // From 0 to limit - 1. The limit must be above 0, as the remainder of a division by zero is
  // undefined.
  int Below(int limit) { return random_() % limit; }
  bool OneIn(int n) { return Below(n) == 0; }
  // Now and then, one that is not.
  float Size(float most) { return OneIn(8) ? -Below(3) : Between(0.01f, most); }
  // One time in six a number from -1000 to 999, which can still happen to be a valid index.
  int IndexInto(int count) { return OneIn(6) ? Below(2000) - 1000 : Below(count); }

  // Types are drawn from -1 up to the count itself, so both ends are overstepped by one. Fields
  // that a type has no use for are filled all the same.
  Obstacle RandomObstacle() {
    // Pickups come in eight powers, and so more often.
    Obstacle obstacle{
        .type = OneIn(6) ? PowerUp : ObstacleType(Below(CountOf<ObstacleType>() + 2) - 1),
        .colorIndex = IndexInto(4),
        .power = IndexInto(8),
        .length = Size(8),
        .mass = Size(10),
        .time = OneIn(2) ? 0 : Between(-2, 2),
        .rotation = OneIn(2) ? 0 : Between(-400, 400),
        .radius = Size(5),
        .offset = Between(-0.2f, 1.2f),
        ._ballRadius = OneIn(2) ? 0 : Size(3),
        ._height = Size(6),
        .special = OneIn(2),
        .waterType = WaterType(IndexInto(2))};
    if (obstacle.type == Balloon) obstacle.version = 1 + Below(3);
    for (int n = Below(7); n > 0; --n) obstacle.path.push_back({Between(-3, 3), Between(-3, 3)});
    return obstacle;
  }

  // Apart, but for pins: things that begin inside each other end up buried in the sand, which is
  // slow.
  LevelData RandomLevel() {
    std::vector<Vec2> plots;
    // Three columns at x 7, 20 and 33, and six rows from y 6 to 66.
    for (int i = 0; i < 18; ++i) plots.emplace_back(7 + i % 3 * 13, 6 + i / 3 * 12);
    const auto takePlot = [&] {
      // Swaps a random plot to the end and takes it from there, so none is given out twice. There
      // must be one left, since back() of an empty vector is undefined.
      std::swap(plots[Below(plots.size())], plots.back());
      const Vec2 plot = plots.back();
      plots.pop_back();
      return plot;
    };
    // At most three balls with two plots each, which leaves at least 12 of the 18 for obstacles.
    std::vector<BallItem> balls(1 + Below(3));
    for (BallItem& item : balls) {
      item = {.ballColor = BallColor(IndexInto(4)),
              .basketColor = BallColor(IndexInto(4)),
              .startPos = takePlot(),
              .basketPos = takePlot(),
              .special = OneIn(3),
              .radius = Size(3),
              .basketType = BasketType(IndexInto(5))};
    }
    std::vector<Obstacle> obstacles;
    // A pin laid over the obstacle before it uses up no plot, so there can be more obstacles than
    // plots. The loop ends because everything else takes one.
    while (!plots.empty()) {
      Obstacle obstacle = RandomObstacle();
      const bool pins = obstacle.type == Peg || obstacle.type == Hinge || obstacle.type == Nails;
      const bool overlaps = !obstacles.empty() && pins;
      obstacle.pos = overlaps ? obstacles.back().pos + Vec2{Between(-2, 2), 0} : takePlot();
      obstacles.push_back(obstacle);
    }
    // Piles of sand first, so that they bury nothing.
    std::stable_partition(obstacles.begin(), obstacles.end(),
                          [](const Obstacle& o) { return o.type == Sand || o.type == ScratchBox; });
    LevelData level = LevelWith(balls, obstacles);
    level.zoomToFit = 8;
    if (OneIn(5)) level.extraRows = 2;
    return level;
  }

  void DigDownFrom(Vec2 from) {
    // Down by as much as 30, and one time in three slanting to a side.
    const Vec2 to = from + Vec2{OneIn(3) ? Between(-12, 12) : 0, Between(-30, 0)};
    Drive(fmt::format("dig {},{} {},{}", from.x, from.y, to.x, to.y));
  }

  // Stores what has been recorded, though it wins nothing, to be played as a hint.
  void RecordOrReplay() {
    // The control itself knows whether it is recording, so this can be called at any point: the
    // first call begins, a later one takes a stroke back or ends the recording and plays it.
    SolutionControl& control = game().solutions();
    if (!control.isRecordingSolution) return control.BeginRecordSolution();
    if (OneIn(3)) return control.UndoRecording();
    control.EndRecordSolution(/*completed=*/true);
    control.HintButtonTapped(/*free=*/true);
  }

  void MakeAMove() {
    // A move may have led to another screen. Restarting brings the game back and uses up this
    // move.
    if (UIManager::state != GameState::gameView) return game().RestartButtonTapped();
    // Of 16 equal chances, three each go to digging at an obstacle, digging at the first ball,
    // waiting and undoing, one to a restart, two to recording and one to a pause.
    const int move = Below(16);
    const auto& obstacles = game().levelData->obstacles;
    if (move < 3) return DigDownFrom(obstacles[Below(obstacles.size())]->pos);
    if (move < 6) return DigDownFrom(game().levelData->ballItems[0]->startPos);
    if (move < 9) return driver().Wait(Between(0, 2));
    if (move < 12) return game().digger().RestoreStateForUndo();
    if (move < 13) return game().RestartButtonTapped();
    if (move < 15) return RecordOrReplay();
    game().PausePhysics();
    driver().RunFrames(5);
    game().ResumePhysics();
  }

  // Without shuffling, each run repeats the same sequences. With it, the factor of 100 keeps the
  // seeds of different rounds apart: parameter 3 in a round with seed 42 gives 4203.
  std::mt19937 random_{static_cast<unsigned>(
      GetParam() +
      (GTEST_FLAG_GET(shuffle) ? 100 * testing::UnitTest::GetInstance()->random_seed() : 0))};
};

TEST_P(RandomLevelsTest, SurviveBeingDugUndoneReplayedAndRestarted) {
  if (GetParam() % 2) Drive("set oldPinkBall true");
  for (int round = 0; round < 2; ++round) {
    // A recording may still be open from the round before, and must not run on into the new level.
    if (game().solutions().isRecordingSolution) game().solutions().EndRecordSolution(false);
    Play(RandomLevel());
    for (int move = 0; move < 16; ++move) {
      MakeAMove();
      // Looked at after each move, so that a body with a broken position or speed is named close
      // to its cause. The assertion ends the test there.
      for (const RigidBody* body : game().gameLevel->GetAllInChildren<RigidBody>()) {
        ASSERT_TRUE(IsFinite(body->position()) && IsFinite(body->velocity()))
            << body->node().name();
      }
    }
    // Cuts the holes once more, in a level that has been dug and moved about. It only has to
    // survive this.
    game().obstacles().MakeHolesInSandForAllObstaclesAndBalls();
  }

  // Nothing that the levels made outlives them.
  game().CleanupLevel();
  for (const Node* container : game().playContainers()) {
    for (const Node* left : container->children()) ADD_FAILURE() << left->name() << " is left";
  }
}

// Seeds 0 to 5, as the end of the range is left out.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomLevelsTest, testing::Range(0, 6));

}  // namespace
}  // namespace scoopwell
