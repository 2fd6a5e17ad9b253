/*
 * Exercises ObstacleScript on bare physics bodies, with no level loaded: pause, undo, recording
 * and replay, and the push of a blast. Add builds an obstacle around a ball body, and messages
 * reach the scripts by broadcast from the top of the scene, so everything still in the scene hears
 * them.
 */
#include "play/obstacles/obstacle_script.h"

#include "../../platform/physics/physics_fixture.h"
#include "core/layer_number.h"
#include "core/model/obstacle.h"
#include "core/solution/solution.h"

namespace scoopwell {
namespace {

class ObstacleScriptTest : public PhysicsFixture {
 protected:
  ObstacleScript& Add(ObstacleType type, Vec2 position, int index = 0) {
    // A seesaw's script sits on a fixed pivot and the body that moves is its child; for other
    // types both share one node. Tests therefore reach the body through script.rigidBody.
    Node* pivot = type == ObstacleType::SeeSaw ? &AddNode(position) : nullptr;
    Node& moving = AddBall(position, pivot).node();
    Node& node = pivot ? *pivot : moving;
    auto record = std::make_shared<Obstacle>();
    record->type = type;
    auto& script = node.Add<ObstacleScript>();
    script.Setup(record, index);
    return script;
  }
  void Tell(void (PlayObject::*message)()) { scene.top().Broadcast(message); }
};

TEST_F(ObstacleScriptTest, APauseHoldsItAndASecondOneLosesNoSpeed) {
  RigidBody& body = *Add(ObstacleType::Box, {5, 5}).rigidBody;
  body.SetVelocity({3, 4});
  body.SetAngularVelocity(90);
  // A resume with no pause before it must leave the speed alone.
  Tell(&PlayObject::Resume);
  Tell(&PlayObject::Pause);
  RunSteps(10);
  // The body is already held still here, so saving its speed again would replace (3, 4) with zero.
  // The step after the resume takes 0.6 off the 4 through gravity, hence 3.4.
  Tell(&PlayObject::Pause);
  EXPECT_TRUE(Near(body.position(), {5, 5}));
  Tell(&PlayObject::Resume);
  RunSteps(1);
  EXPECT_TRUE(Near(body.velocity(), {3, 3.4f}));
  EXPECT_NEAR(body.angularVelocity(), 90, 0.2f);
}

TEST_F(ObstacleScriptTest, UndoReturnsToTheSaveBeforeTheLastAndMendsABreak) {
  for (const ObstacleType type : {ObstacleType::Box, ObstacleType::SeeSaw}) {
    ObstacleScript& script = Add(type, {5, 5});
    RigidBody& body = *script.rigidBody;
    script.node().SetLayer(LayerNumber::Obstacle);
    body.SetVelocity({3, 0});
    body.SetAngularVelocity(90);
    Tell(&PlayObject::SaveStateForUndo);
    RunSteps(20);
    // Broken before the second save, so only a return to the first save can give back both the
    // place and the unbroken state.
    script.Break();
    Tell(&PlayObject::SaveStateForUndo);
    RunSteps(20);
    // The later ones find nothing to return to.
    for (int undo = 0; undo < 3; ++undo) {
      Tell(&PlayObject::RestoreStateForUndo);
      EXPECT_TRUE(Near(body.position(), {5, 5}));
      EXPECT_TRUE(Near(XY(body.node().right()), {1, 0}));
      EXPECT_TRUE(Near(body.velocity(), {3, 0}));
    }
    EXPECT_FALSE(script.isBroken);
    EXPECT_EQ(script.node().layer(), LayerNumber::Obstacle);
    // Removed so that the next type does not share its place or its broadcasts.
    script.node().Destroy();
  }
}

TEST_F(ObstacleScriptTest, RecordsOnlyMovesAndReplaysOnlyItsOwn) {
  Node& first = Add(ObstacleType::Box, {5, 5}, 0).node();
  Node& second = Add(ObstacleType::Box, {9, 5}, 1).node();
  Add(ObstacleType::Trapdoor, {20, 5}, 2);
  SolutionPlaybackFrame frame;
  scene.top().Broadcast(&PlayObject::RecordChanges, frame);
  second.SetPose({12, 7, 4}, FromEuler({0, 0, 30}));
  scene.top().Broadcast(&PlayObject::RecordChanges, frame);
  // Two first poses from the boxes and one move by the second box; the trapdoor adds nothing.
  ASSERT_EQ(frame.pList.size(), 3u);

  second.SetPose({0, 0, 4}, {});
  scene.top().Broadcast(&PlayObject::Playback, frame.pList.back());
  // The index matches the first box but the item is a ball, so the box must stay put.
  scene.top().Broadcast(&PlayObject::Playback, SolutionPlayback(PlaybackItem::ball, 0, {1, 1}, 0));
  EXPECT_EQ(second.position(), Vec3(12, 7, 4));
  EXPECT_NEAR(second.angle(), 30, 0.02f);
  EXPECT_TRUE(Near(XY(first.position()), {5, 5}));
}

TEST_F(ObstacleScriptTest, ABlastPushesOnceWhenItsWaveArrives) {
  // Without gravity, any speed must come from the blast.
  physics.SetGravity({});
  ObstacleScript& script = Add(ObstacleType::Box, {10, 0});
  script.BombDetonated({}, 1, 15);
  RunSteps(9);
  EXPECT_TRUE(Near(script.rigidBody->velocity(), {}));
  // The wave reaches the box, 10 units away, somewhere in these nine steps. Pushes on several
  // steps would add up to more than 30.
  RunSteps(9);
  EXPECT_TRUE(Near(script.rigidBody->velocity(), {30, 0}));
}

}  // namespace
}  // namespace scoopwell
