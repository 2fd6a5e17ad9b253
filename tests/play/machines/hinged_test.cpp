/*
 * Checks obstacles that turn about a point or hold others together: seesaws, trapdoors, motors,
 * pendulums, pegs, hinges and nails. Most tests build a level, let it run, and compare where a
 * point of a body should be with where it is, which shows whether a joint still holds. The
 * parameterized tests at the end run every listed kind through pause, undo and solution playback,
 * comparing snapshots of all bodies. Those snapshots are matched by index, so both sides must come
 * from the same level layout.
 */
#include "core/solution/solution.h"
#include "platform/physics/collider.h"
#include "play/machines/machine_fixture.h"
#include "play/obstacles/hinged/hinge_script.h"
#include "play/obstacles/hinged/peg_script.h"
#include "play/obstacles/hinged/pendel_script.h"

namespace scoopwell {
namespace {

class HingedTest : public MachineFixture {
 protected:
  // Where a point of that obstacle's body is now; it is given from the body's middle.
  static Vec2 PointOf(int index, Vec2 point) {
    // Turns the point with the body, then moves it to the body's place. For an unturned board at
    // (16, 30), the point (4, 0) is at (20, 30).
    return body(index).position() + QBMath::RotateVector(point, body(index).rotation());
  }
};

TEST_F(HingedTest, ASeeSawIsBalancedUntilABallTipsIt) {
  Start({{.type = SeeSaw, .length = 14, .offset = 0.5f}}, {{25, 32}});
  // The ball starts 12 units above the seesaw and is still falling here, so the beam has to
  // balance by itself. It lands 5 units right of the middle, which gives a negative tilt.
  Wait(0.6f);
  EXPECT_NEAR(tilt(), 0, 0.1f);
  Wait(0.7f);
  EXPECT_LT(tilt(), -20);
  EXPECT_LT(glm::distance(body().position(), {20, 20}), 0.1f);
}

TEST_F(HingedTest, ATrapdoorSwingsDownWhenItsSandIsDugAway) {
  Start({{.type = Trapdoor, .length = 10}}, {}, 10);
  Wait(1);
  EXPECT_NEAR(tilt(), 0, 10);
  game().sand().CutRoundHoleAt({25, 20}, 11);
  // The greatest tilt is taken because the door swings back, so its angle at one chosen moment
  // could be small.
  EXPECT_GT(Peak(1.5f, [] { return tilt(); }), 90);
  // The body's position is the hinge at the right end, 5 units from the middle of a door of length
  // 10, and it must not move.
  EXPECT_LT(glm::distance(body().position(), {25, 20}), 0.1f);
}

TEST_F(HingedTest, AMotorTurnsAtTheSpeedOfItsPower) {
  struct Case {
    ObstacleType type;
    float power, speed;
  };
  // Only a seesaw's step, which a peg shares, takes a power above 1 for an old use of the field.
  for (auto [type, power, speed] :
       {Case{Cross, 0.5f, -125}, Case{Cross, -1, 250}, Case{Cross, -2, 500},
        Case{Cross, 1.5f, -375}, Case{Cog, 0.5f, -125}, Case{SeeSaw, 0.5f, -250},
        Case{SeeSaw, -1.5f, 750}, Case{SeeSaw, 1.5f, 0}, Case{Peg, -0.4f, 200}, Case{Peg, 2, 0}}) {
    // In the table, a cross or cog turns at -250 times its power, and a seesaw or peg at -500
    // times. So 0.5 gives -125 for a cross and -250 for a seesaw.
    const Obstacle machine{.type = type, .length = 12, .time = power, .offset = 0.5f};
    // A peg turns the board under it, so the board comes first: body() is then the turning board,
    // while the peg's own data is at index 1.
    if (type == Peg) {
      Start({{.type = Board, .length = 24}, machine});
    } else {
      Start({machine});
    }
    Wait(1.5f);
    const int motor = type == Peg ? 1 : 0;
    EXPECT_NEAR(body().angularVelocity(), speed, speed == 0 ? 0.1f : 25)
        << NameOf(type) << " at " << power;
    // A power that is refused must also be set to 0 in the level data, not merely ignored by the
    // motor.
    EXPECT_EQ(game().levelData->obstacles.at(motor)->time, speed == 0 ? 0 : power)
        << NameOf(type) << " at " << power;
  }
}

TEST_F(HingedTest, ABlastTurnsASeeSawOrACrossWithinItsReach) {
  for (ObstacleType type : {SeeSaw, Cross}) {
    for (const bool near : {true, false}) {
      // The near star is 6 units right and 6 above the pivot, so its blast pushes the right arm
      // down and the spin is negative. The far one is 30 units up.
      Start({{.type = type, .pos = {14, 20}, .length = 12, .offset = 0.5f},
             {.type = Star, .pos = {20, near ? 26 : 50}}});
      game().events().Detonate(obstacle(1).node(), 1);
      Wait(0.4f);
      EXPECT_EQ(body().angularVelocity() < -20, near) << NameOf(type);
    }
  }
}

TEST_F(HingedTest, APendulumSwingsToAndFroWithinItsReach) {
  Start({});
  auto& pendulum = game().gameLevel->AddChild("Pendulum").Add<PendelScript>();
  // The lean follows 30 * cos(90 * t) in degrees: 30 at the start, 0 after one second and -30
  // after two. The waits below add up, so each check continues from the last.
  pendulum.speed = 90;
  pendulum.magnitude = 30;
  const auto lean = [&] { return QBMath::FixAngle(pendulum.node().localAngle()); };
  // A quarter of its phase a second: at the side, then upright, then at the other side.
  for (const auto& [seconds, degrees] : {std::pair{0.02f, 30.f}, {1.f, 0.f}, {1.f, -30.f}}) {
    Wait(seconds);
    EXPECT_NEAR(lean(), degrees, 2.5f) << "after " << seconds << " s more";
  }
}

TEST_F(HingedTest, APegPinsEveryBoardUnderItAndIsSolidWithoutOne) {
  // The boards reach from x = 11 to 21 and from 19 to 29, so both lie under the peg at x = 20. The
  // peg at y = 10 has nothing under it.
  Start({{.type = Board, .pos = {16, 30}, .length = 10},
         {.type = Board, .pos = {24, 30}, .length = 10},
         {.type = Peg, .pos = {20, 30}},
         {.type = Peg, .pos = {20, 10}}});
  Wait(1.5f);
  EXPECT_LT(glm::distance(PointOf(0, {4, 0}), {20, 30}), 0.5f);
  EXPECT_LT(glm::distance(PointOf(1, {-4, 0}), {20, 30}), 0.5f);
  EXPECT_EQ(obstacle(0).pegs.size(), 1u);
  // Compares addresses: the peg has no body of its own here but shares that of the later board.
  EXPECT_EQ(&body(2), &body(1));
  EXPECT_FALSE(obstacle(3).node().Get<Collider>()->isTrigger());
}

TEST_F(HingedTest, APegTakesHoldAgainWhenABreakIsUndone) {
  Start({{.type = Board}, {.type = Peg, .time = 0.5f}});
  auto& peg = static_cast<PegScript&>(obstacle(1));
  // This save holds the state in which the peg still grips; the break follows it.
  game().obstaclesParent->Broadcast(&PlayObject::SaveStateForUndo);
  obstacle().Break();
  peg.Unhinge();
  EXPECT_FALSE(peg.collider->isTrigger());
  EXPECT_FALSE(peg.gear->active());

  // The restore goes back past the newest save to the one before it, so this save of the broken
  // state is needed to reach the gripping one.
  game().obstaclesParent->Broadcast(&PlayObject::SaveStateForUndo);
  game().obstaclesParent->Broadcast(&PlayObject::RestoreStateForUndo);
  EXPECT_TRUE(peg.collider->isTrigger());
  EXPECT_TRUE(peg.gear->active());
}

TEST_F(HingedTest, AHingeHangsOneBoardFromTheWorldAndIgnoresBalls) {
  Start({{.type = Hinge, .pos = {14, 30}}, {.type = Board, .pos = {20, 30}, .length = 10}},
        {{12, 32}});
  // A pause this early must not cost the hinge its joint to the board.
  game().PausePhysics();
  Wait(0.1f);
  game().ResumePhysics();
  // The board hangs by its left end and swings clockwise, so its tilt is negated to make the peak
  // positive.
  EXPECT_GT(Peak(1.5f, [] { return -tilt(1); }), 60);
  EXPECT_TRUE(static_cast<HingeScript&>(obstacle()).isFixed);
  // The board's middle starts at x = 20, so the hinge at 14 is the board's own point (-6, 0), one
  // unit beyond its end.
  EXPECT_LT(glm::distance(PointOf(1, {-6, 0}), {14, 30}), 0.2f);
}

TEST_F(HingedTest, AHingeJoinsTwoBoardsAndFallsWithThem) {
  Start({{.type = Hinge, .pos = {20, 30}},
         {.type = Board, .pos = {15, 30}, .length = 8},
         {.type = Board, .pos = {25, 30}, .length = 8},
         {.type = Peg, .pos = {12, 30}}});
  // Measures the angle between the boards: the peg holds the first one while the second is free to
  // fold at the hinge.
  EXPECT_GT(Peak(2, [] { return std::abs(QBMath::FixAngle(tilt(1) - tilt(2))); }), 20);
  EXPECT_GT(glm::distance(body().position(), {20, 30}), 2);
  // Both points started at (20, 30), where the hinge was, and must stay together while everything
  // falls.
  EXPECT_LT(glm::distance(PointOf(1, {5, 0}), PointOf(2, {-5, 0})), 0.4f);
}

TEST_F(HingedTest, NailsFixOneBodyToTheWorldOrTwoToEachOther) {
  Start({{.type = Nails, .pos = {8, 40}},
         {.type = Board, .pos = {12, 40}, .length = 10},
         {.type = Cross, .pos = {28, 45}, .length = 8, .time = 1},
         {.type = Nails, .pos = {28, 45}},
         {.type = Board, .pos = {24, 20}, .length = 8},
         {.type = Board, .pos = {28.5f, 23}, .length = 8, .rotation = 90},
         {.type = Nails, .pos = {28, 20}}},
        {{16, 44}});
  Wait(0.8f);
  // The ball lands to the right of the nails, so the board must stay level in place under a load.
  EXPECT_LT(glm::distance(body(1).position(), {12, 40}), 0.3f);
  // With power 1 the cross would turn at -250, so an angle near 0 shows that the nails beat the
  // motor.
  EXPECT_NEAR(tilt(2), 0, 2);
  // Nails through two boards do not hold them to the world: the pair falls from y = 20.
  EXPECT_LT(body(4).position().y, 14);
  // The second board's middle began at (28.5, 23), which is (4.5, 3) from the first one's middle.
  // The offset must turn along with the first board.
  EXPECT_LT(glm::distance(PointOf(4, {4.5f, 3}), body(5).position()), 0.3f);
  EXPECT_LT(glm::distance(PointOf(4, {4, 0}), XY(obstacle(6).node().position())), 0.1f);
  EXPECT_NEAR(obstacle(6).node().worldScale().x, 1, 1e-3f);
}

// One level for each thing that swings or spins, and is well under way after half a second.
class SwingingTest : public MachineFixture, public testing::WithParamInterface<ObstacleType> {
 protected:
  // A snapshot of one body, taken by value so that it outlives the level it came from.
  struct Motion {
    Vec2 position;
    float rotation;
    Vec2 velocity;
    float spin;
  };

  void StartSwinging() {
    const Obstacle machine{.type = GetParam(), .pos = {14, 30}, .length = 10, .time = 0.3f};
    std::vector<Obstacle> level{machine};
    // These kinds act on something else, so they get a board. It goes in front, which puts the
    // machine after it in the level.
    if (machine.type == Peg || machine.type == Hinge || machine.type == Nails) {
      level.insert(level.begin(), {.type = Board, .pos = {18, 30}, .length = 9});
    }
    // Nails through one board would fix it to the world and nothing would move; with a second
    // board the pair can fall.
    if (machine.type == Nails) {
      level.push_back({.type = Board, .pos = {14, 26.5f}, .length = 6, .rotation = 90});
    }
    Start(level);
  }

  static void Tell(void (PlayObject::*message)()) { game().obstaclesParent->Broadcast(message); }

  static std::vector<Motion> Motions() {
    std::vector<Motion> all;
    for (RigidBody* part : game().obstaclesParent->GetAllInChildren<RigidBody>()) {
      all.push_back(
          {part->position(), part->rotation(), part->velocity(), part->angularVelocity()});
    }
    return all;
  }

  static void ExpectMotions(const std::vector<Motion>& wanted, bool withSpeeds = true) {
    const std::vector<Motion> all = Motions();
    ASSERT_EQ(all.size(), wanted.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
      EXPECT_LT(glm::distance(all[i].position, wanted[i].position), 0.1f) << "body " << i;
      // The difference is wrapped, so 359.9 and 0.1 degrees count as 0.2 apart.
      EXPECT_NEAR(QBMath::FixAngle(all[i].rotation - wanted[i].rotation), 0, 0.5f) << "body " << i;
      if (!withSpeeds) continue;
      EXPECT_LT(glm::distance(all[i].velocity, wanted[i].velocity), 0.1f) << "body " << i;
      EXPECT_NEAR(all[i].spin, wanted[i].spin, 1) << "body " << i;
    }
  }
};

TEST_P(SwingingTest, APauseAndAnUndoPutItBackAsItWasMoving) {
  StartSwinging();
  Wait(0.5f);
  const std::vector<Motion> moving = Motions();
  // Makes sure there is motion to lose; a body at rest would pass the checks below without proving
  // anything.
  ASSERT_GT(std::abs(moving[0].spin) + glm::length(moving[0].velocity), 10);
  game().PausePhysics();
  Wait(0.5f);
  game().ResumePhysics();
  ExpectMotions(moving);

  Tell(&PlayObject::SaveStateForUndo);
  Wait(0.4f);
  // The restore returns to the save before the newest, so this second one makes the first, taken
  // while moving, its target.
  Tell(&PlayObject::SaveStateForUndo);
  Tell(&PlayObject::RestoreStateForUndo);
  ExpectMotions(moving);
}

TEST_P(SwingingTest, ARecordedStepIsReplayed) {
  StartSwinging();
  Wait(0.5f);
  SolutionPlaybackFrame frame;
  game().obstaclesParent->Broadcast(&PlayObject::RecordChanges, frame);
  const std::vector<Motion> recorded = Motions();

  StartSwinging();
  // Physics is paused so that only the playback moves the bodies. For the same reason the speeds
  // are left out of the comparison at the end.
  game().PausePhysics();
  Wait(0.1f);
  for (const SolutionPlayback& move : frame.pList) {
    game().obstaclesParent->Broadcast(&PlayObject::Playback, move);
  }
  Wait(0.1f);
  ExpectMotions(recorded, /*withSpeeds=*/false);
}

INSTANTIATE_TEST_SUITE_P(Kinds, SwingingTest,
                         testing::Values(ObstacleType::Trapdoor, ObstacleType::SeeSaw,
                                         ObstacleType::Cross, ObstacleType::Cog,
                                         ObstacleType::Sledgehammer, ObstacleType::Peg,
                                         ObstacleType::Hinge, ObstacleType::Nails),
                         [](const auto& kind) { return NameOf(kind.param); });

}  // namespace
}  // namespace scoopwell
