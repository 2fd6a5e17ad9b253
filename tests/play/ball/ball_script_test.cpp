/*
 * Takes balls through catching, undo, pauses, playback, blasts and loss in a running level. A test
 * calls Play first, since that builds the level that ball(), cup() and game() reach into, then
 * places a ball with Throw or DropInto and lets time pass with Drive. In the level from TwoBalls,
 * index 0 is the green pair and index 1 the yellow one. Messages to the whole level go through
 * Tell, as undo does.
 */
#include "core/game_globals.h"
#include "core/layer_number.h"
#include "core/sand/sand_terrain.h"
#include "core/solution/solution.h"
#include "platform/physics/collider.h"
#include "play/ball/ball_fixture.h"
#include "play/ball/ball_party_script.h"
#include "play/ball/face_script.h"
#include "play/elements/fire/flamable_script.h"
#include "play/obstacles/bombs/bomb_script.h"
#include "play/powers/extra_ball.h"

namespace scoopwell {
namespace {

class BallTest : public BallFixture {
 protected:
  static Vec2 Where() { return ball().rigidBody->position(); }
};

// The ball is checked the moment it is placed, with no time to fall, so the distances are exact. A
// basket takes it at 0.5 but not at 0.6, a slime cup at 1.9 but not at 2.1.
TEST_F(BallTest, ItIsCaughtOnlyCloseToTheCupsTarget) {
  struct Case {
    BasketType cup;
    float distance;
    bool caught;
  };
  for (auto [cup, distance, caught] :
       {Case{BasketType::Basket, 0.5f, true}, Case{BasketType::Basket, 0.6f, false},
        Case{BasketType::SlimeCup, 1.9f, true}, Case{BasketType::SlimeCup, 2.1f, false}}) {
    Play(TwoBalls(cup));
    Throw(ball(), kGreenCup + kInside + Vec2(0, distance));
    ball().CheckBallInBasket();
    EXPECT_EQ(game().ballsLeft, caught ? 1 : 2) << "at distance " << distance;
  }
}

TEST_F(BallTest, ACaughtBallSettlesUprightOnTheTargetAndSmiles) {
  Play(TwoBalls());
  Throw(ball(), kGreenCup + kInside + Vec2(0.1f, 0.4f));
  // Turned and off the target, so that settling has both a place and an angle to put right.
  ball().rigidBody->SetRotation(140);
  Drive("wait 0");
  ball().CheckBallInBasket();
  Drive("wait 1");
  EXPECT_LT(glm::distance(Where(), kGreenCup + kInside), 0.001f);
  EXPECT_NEAR(ball().model->right().x, 1, 0.001f);
  EXPECT_NEAR(ball().model->worldScale().x, 4, 0.001f);
  EXPECT_TRUE(ball().face->isHappy);
  EXPECT_TRUE(cup().ballItem->isFull);
}

TEST_F(BallTest, ABallWithNoCupDoesNotHideTheCupsListedAfterIt) {
  // The pink ball has no cup and is listed first. The green one behind it must still find its own,
  // and ballsLeft reaches 0 although the pink ball is never caught.
  Play(LevelWith({{.ballColor = BallColor::Pink, .startPos = {29, 45}},
                  {.startPos = kGreenCup + Vec2(0, 2), .basketPos = kGreenCup}}));
  Drive("wait 2");
  EXPECT_EQ(game().ballsLeft, 0);
}

TEST_F(BallTest, WhereTheEditorDrawsNoHandlesABallAndItsCupAreBoxedWhileEditing) {
  Play(TwoBalls());
  for (const bool handles : {true, false}) {
    GameGlobals::editorHandles = handles;
    for (PlayObject* editable : std::initializer_list<PlayObject*>{&ball(), &cup()}) {
      editable->EditModeBegan();
      // Starting twice must not add a second box, as exactly one is expected below.
      editable->EditModeBegan();
    }
    EXPECT_EQ(ball().node().layer(), LayerNumber::Drag);
    for (const Node* owner : {&ball().node(), &cup().node()}) {
      const auto boxes = std::ranges::count_if(
          owner->children(), [](const Node* child) { return child->name() == "wireframe"; });
      EXPECT_EQ(boxes, handles ? 0 : 1) << owner->name() << (handles ? " with" : " without");
    }
    // Ending the mode takes the boxes away and puts the cup back on its own layer.
    ball().EditModeEnded();
    cup().EditModeEnded();
    EXPECT_EQ(ball().node().Find("wireframe"), nullptr);
    EXPECT_EQ(cup().node().Find("wireframe"), nullptr);
    EXPECT_EQ(cup().node().layer(), LayerNumber::BasketBall);
  }
  // The flag is static and outlives the test, so it is set back to true for the tests that follow.
  GameGlobals::editorHandles = true;
}

TEST_F(BallTest, InAWrongCupItStaysFreeAndCanStillBeCaughtAfterAnUndoPutsItBackThere) {
  Play(TwoBalls());
  DropInto(kYellowCup);
  // inBasket is true in a wrong cup as well, so it does not mean caught; ballsLeft stays at 2.
  EXPECT_TRUE(ball().inBasket);
  EXPECT_EQ(game().ballsLeft, 2);
  Tell(&PlayObject::SaveStateForUndo);

  DropInto(kGreenCup);
  EXPECT_EQ(game().ballsLeft, 1);
  Tell(&PlayObject::SaveStateForUndo);

  // The last state saved is the present one, in the green cup. Restoring goes back to the one
  // before it, in the yellow cup, and has to empty the green cup and count its ball again.
  Tell(&PlayObject::RestoreStateForUndo);
  EXPECT_EQ(game().ballsLeft, 2);
  EXPECT_FALSE(cup().ballItem->isFull);
  EXPECT_NEAR(Where().x, kYellowCup.x, 0.1f);

  DropInto(kGreenCup);
  EXPECT_EQ(game().ballsLeft, 1);
}

TEST_F(BallTest, APauseHoldsItEvenAfterAnUndoTookItOutOfItsCup) {
  Play(TwoBalls());
  game().sand().CutRoundHoleAt({14, 30}, 8);
  Throw(ball(), {14, 32}, {3, 0});
  // This state holds the speed of 3 to the right as well as the place, and both are checked after
  // the undo.
  Tell(&PlayObject::SaveStateForUndo);
  DropInto(kGreenCup);
  Tell(&PlayObject::SaveStateForUndo);
  // A pause and its end while the ball is caught must leave nothing behind that keeps the later
  // pause from holding the freed ball.
  game().PausePhysics();
  game().ResumePhysics();
  Tell(&PlayObject::RestoreStateForUndo);

  game().PausePhysics();
  Drive("wait 0.5");
  EXPECT_LT(glm::distance(Where(), Vec2(14, 32)), 0.001f);
  game().ResumePhysics();
  Drive("wait 0.3");
  // The speed of 3 outlasts the pause: 0.3 seconds carry the ball 0.9 from 14 to 14.9, while
  // gravity pulls it below 31.
  EXPECT_NEAR(Where().x, 14.9f, 0.1f);
  EXPECT_LT(Where().y, 31);
}

TEST_F(BallTest, AtRestOnSandItStaysAtRestAndIsNotRecordedAgain) {
  Play(TwoBalls());
  Drive("wait 2");
  EXPECT_FALSE(ball().isMoving);
  const Vec2 rest = Where();
  SolutionPlaybackFrame frame;
  ball().RecordChanges(frame);
  Drive("wait 10");
  // The ball has not moved since the first call, so this one must add nothing and the list keeps
  // its single entry.
  ball().RecordChanges(frame);
  ASSERT_EQ(frame.pList.size(), 1);

  Throw(ball(), {5, 5});
  // All the balls receive the entry, but only the one it was recorded from may act on it; the
  // yellow ball stays near 29.
  game().ballsParent->Broadcast(&PlayObject::Playback, frame.pList[0]);
  EXPECT_LT(glm::distance(Where(), rest), 0.02f);
  EXPECT_NEAR(ball(1).rigidBody->position().x, 29, 0.5f);
}

TEST_F(BallTest, ABlastArrivesLateAndSparesACaughtBall) {
  Play(TwoBalls());
  DropInto(kGreenCup);
  game().sand().CutRoundHoleAt({25, 30}, 9);
  Throw(ball(1), {22, 32});
  // The ball is 2 from the blast but is treated as 5.4 away, the nearest that counts for it. At
  // 0.02 seconds a unit the push comes after 0.108 seconds, between the two checks, and is (15 -
  // 5.4) * 6 = 57.6.
  ball(1).BombDetonated({20, 32}, 1, 15);
  ball().BombDetonated(kGreenCup, 1, 15);
  Drive("wait 0.1");
  EXPECT_EQ(ball(1).rigidBody->velocity().x, 0);
  Drive("wait 0.07");
  EXPECT_NEAR(ball(1).rigidBody->velocity().x, 57.6f, 0.01f);
  EXPECT_TRUE(ball().isCaught());
}

TEST_F(BallTest, FallingOffTheBoardEndsTheGameUnlessItIsPink) {
  LevelData level = TwoBalls();
  level.ballItems[1]->ballColor = BallColor::Pink;
  level.hideFrame = true;
  Play(level);
  // The pink ball goes first, because the game must still be running when the green one falls and
  // ends it.
  Throw(ball(1), {20, -30});
  Drive("wait 4");
  EXPECT_FALSE(ball(1).node().active());
  EXPECT_TRUE(game().isPlaying);
  Throw(ball(), {20, -30});
  Drive("until screen gameOverView 4");
}

TEST_F(BallTest, ASpareBallThatIsLostAfterTheWinLeavesTheWinStanding) {
  // The ball starts just above its cup, so the level is won without any digging.
  LevelData level = LevelWith({{.startPos = kGreenCup + Vec2(0, 2), .basketPos = kGreenCup}});
  level.hideFrame = true;
  Play(level);
  Drive("until screen levelCompletedView 4");
  BallScript& spare = *AddExtraBall(BallColor::Green, cup().node());
  Throw(spare, {20, -30});
  Drive("wait 4\nexpect screen = levelCompletedView");
  EXPECT_FALSE(spare.node().active());
}

TEST_F(BallTest, ABombOrABallThatGoesOffReachesBallsAndCupsByItsSize) {
  LevelData level = TwoBalls();
  level.obstacles.push_back(
      std::make_shared<Obstacle>(Obstacle{.type = ObstacleType::Bomb, .pos = {12, 15}}));
  Play(level);
  const BombScript& bomb = *game().obstaclesParent->GetInChildren<BombScript>();
  for (const int index : {0, 1}) {
    cup(index).flamableScript->FireOn();
    // The bomb is about 9 from the green cup and 19 from the yellow one, so its blast puts out the
    // first fire and leaves the second burning.
    cup(index).BombDidExplode(bomb);
    EXPECT_EQ(cup(index).flamableScript->isBurning(), index == 1);
  }

  Throw(ball(), {-40, 100});
  Throw(ball(1), {-35, 100});
  ball(1).BallDidExplode(ball());
  Drive("wait 0.2");
  // The balls are 5 apart and the blast of a ball reaches 12, which gives 7 * 300 * 0.8 * 0.02 =
  // 33.6.
  EXPECT_NEAR(ball(1).rigidBody->velocity().x, (12 - 5) * 300 * 0.8f * 0.02f, 0.01f);

  bomb.node().SetPosition({-40, 50, 0});
  Throw(ball(), {-50, 50});
  ball().BombDidExplode(bomb);
  Drive("wait 0.3");
  // At 10 from a bomb that reaches 15 the push is 5 * 300 * 0.02 = 30, and negative because the
  // ball lies to the left.
  EXPECT_NEAR(ball().rigidBody->velocity().x, -(15 - 10) * 300 * 0.02f, 0.01f);
}

TEST_F(BallTest, TheBestDirectionKeepsTheSpeedAndTurnsOnlyToAvoidSand) {
  Play(TwoBalls());
  game().sand().CutRoundedLine({10, 25}, {30, 25}, 2.6f, false);
  Throw(ball(), {20, 25}, {10, 0});
  EXPECT_EQ(ball().FindBestDirection(), Vec2(10, 0));

  // Heads down and left at a speed of 10, into the sand under the level channel. An x below -9.8
  // at that same speed means the new heading is within about 12 degrees of the channel.
  Throw(ball(), {20, 25}, {-6, -8});
  const Vec2 best = ball().FindBestDirection();
  EXPECT_NEAR(glm::length(best), 10, 0.001f);
  EXPECT_LT(best.x, -9.8f);
}

TEST_F(BallTest, SpikesBurstItOnceItsHelmetIsOff) {
  Play(TwoBalls());
  ball().helmetOn = true;
  for (float side : {-1.2f, 1.2f}) {
    Node& spike = game().obstaclesParent->AddChild("Spike");
    spike.SetTag("spike");
    spike.SetLayer(LayerNumber::Spike);
    spike.SetPosition({14 + side, 42.8f, 2.6f});
    spike.Add<CircleCollider>(0.5f);
  }
  Drive("wait 1");
  EXPECT_TRUE(ball().node().active());

  ball().helmetOn = false;
  Drive("until screen gameOverView 0.1");
  EXPECT_FALSE(ball().node().active());
  const auto isBurst = [](const Ref<Node>& object) {
    // An entry can be empty once its node is gone, so the reference is tested before it is
    // followed.
    return object && object->Get<BallPartyScript>();
  };
  EXPECT_EQ(std::ranges::count_if(game().levelObjects, isBurst), 1);
  Drive("wait 4");
  // The burst removes itself within four seconds and must not stay in the level.
  EXPECT_EQ(std::ranges::count_if(game().levelObjects, isBurst), 0);
}

TEST_F(BallTest, AHardLandingSquishesItAndShutsItsEyesForAMoment) {
  Play(TwoBalls());
  Drive("wait 1");
  Throw(ball(), {14, 45.4f}, {0, -25});
  Drive("wait 0.1");
  EXPECT_LT(ball().scaleObject->scale().x, 0.99f);
  EXPECT_FALSE(ball().face->leftIris->active());
  Drive("wait 0.45");
  EXPECT_TRUE(ball().face->leftIris->active());
  Drive("wait 1");
  // Compared exactly, so the squish has to end on a scale of 1 and not merely come close to it.
  EXPECT_EQ(ball().scaleObject->scale(), Vec3(1));
}

TEST_F(BallTest, ItsEyesFollowTheFingerWhicheverWayUpItIs) {
  Play(TwoBalls());
  Drive("wait 1");
  ball().rigidBody->SetRotation(120);
  Drive("touch down 190 800\nwait 0.1");
  const Node& iris = *ball().face->leftIris;
  // Measured between world positions, so that the turn of the ball does not enter into it: a
  // finger below must draw the iris down even when the ball is tilted.
  const auto gaze = [&] { return XY(iris.position() - iris.parent()->position()); };
  EXPECT_LT(Normalized(gaze()).y, -0.9f);
  Drive("touch up 190 800\nwait 0.5");
  EXPECT_LT(glm::length(XY(iris.localPosition())), 0.001f);
}

}  // namespace
}  // namespace scoopwell
