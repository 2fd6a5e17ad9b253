/*
 * Plays small sand levels holding one to three bombs and checks what arms a bomb, what sets it off
 * and what the blast does to sand and neighbours. Each test loads its level through the fixture,
 * frees, hits or arms the bomb, then polls it frame by frame, since fuse and blast wave take time.
 * Bombs are addressed by their place in the list given to PlayWith.
 */
#include "core/solution/solution.h"
#include "loose_things_fixture.h"
#include "platform/audio/audio.h"
#include "platform/base/time.h"
#include "platform/scene/scene.h"
#include "play/obstacles/bombs/bomb_script.h"
#include "play/obstacles/bombs/explosion.h"

namespace scoopwell {
namespace {

using enum ObstacleType;

class BombTest : public LooseThingsFixture {
 protected:
  static BombScript& bomb(int index = 0) { return thing<BombScript>(index); }
  static size_t overlays() { return Scene::Get().top().GetAllInChildren<Explosion>().size(); }
};

TEST_F(BombTest, DugFreeItArmsBlowsACraterAndSetsOffItsNeighbour) {
  PlayWith({{.type = Bomb, .pos = {12, 40}},
            {.type = Bomb, .pos = {22, 26}},
            {.type = Bomb, .pos = {9, 5}}});
  Drive("wait 2");
  EXPECT_FALSE(bomb().isBlinking()) << "settling into its hole must not arm it";

  Drive("dig 12,40 12,26");
  ASSERT_TRUE(Eventually(2, [] { return bomb().isBlinking(); }));
  ASSERT_TRUE(Eventually(4, [] { return bomb().exploding(); }));
  // The bomb has fallen down the shaft, so the crater is measured from where it is now. Sand gone
  // 5.7 below and still there at 6.3 puts the radius near 6.
  const Vec2 center = body().position();
  EXPECT_FALSE(IsSand(center - Vec2(0, 5.7f)));
  EXPECT_TRUE(IsSand(center - Vec2(0, 6.3f)));
  EXPECT_FALSE(bomb(1).exploding()) << "the wave takes time";

  EXPECT_TRUE(Eventually(0.4f, [] { return bomb(1).exploding(); }));
  // This bomb is already going off, so a second call must add no overlay: two bombs, two overlays.
  bomb().ExplodeNow();
  EXPECT_EQ(overlays(), 2u);
  Drive("wait 3.1");
  EXPECT_FALSE(bomb(2).exploding());
  EXPECT_EQ(overlays(), 0u);
}

TEST_F(BombTest, ArmedAndAtRestItBeepsAndGoesOffAfterThirtyNineSteps) {
  PlayWith({{.type = Bomb, .pos = {12, 30}}});
  Drive("wait 1");
  bomb().StartBlink();
  const float armedAt = Time::Get().now();
  EXPECT_TRUE(Eventually(0.7f, [] { return Audio::Get().IsPlaying("Beep"); }));
  ASSERT_TRUE(Eventually(1, [] { return bomb().exploding(); }));
  // The state is polled once a frame, so the reading can come slightly late; the tolerance allows
  // for that.
  EXPECT_NEAR(Time::Get().now() - armedAt, 39 * Time::kDefaultStep, 0.025f);
}

TEST_F(BombTest, ABallSetsARestingBombOffOnlyByHittingItHard) {
  for (const auto& [gap, goesOff] : {std::pair{0.05f, false}, std::pair{0.3f, true}}) {
    PlayWith({{.type = Bomb, .pos = {12, 30}}});
    Clear({12, 33}, {12, 38}, 2.3f);
    Drive("wait 1");
    // The ball starts just above contact and gains speed only over the gap, so 0.05 gives a tap
    // and 0.3 a real knock.
    ball().rigidBody->SetPosition(body().position() + Vec2(0, 4.5f + gap));
    Drive("wait 0.3");
    EXPECT_EQ(bomb().exploding(), goesOff) << "dropped from " << gap;
  }
}

TEST_F(BombTest, ARollingBombStandsSandAndGrazesButNotAHeadOnHit) {
  struct Case {
    const char* what;
    int layer;
    const char* tag;
    Vec2 velocity;
    bool goesOff;
  };
  // The graze is the faster hit, about 21.5 against 8, yet it has the same speed into the floor.
  // It must not go off, so total speed alone cannot decide.
  for (const Case& c : {Case{"wall", LayerNumber::Wall, "wall", {0, -8}, true},
                        Case{"graze", LayerNumber::Wall, "wall", {20, -8}, false},
                        Case{"sand", LayerNumber::Sand, "soil", {0, -8}, false},
                        Case{"bumper", LayerNumber::Bumper, "bumper", {0, -8}, false}}) {
    PlayWith({{.type = Bomb, .pos = {12, 30}}});
    Clear({12, 30}, {20, 30}, 6);
    Node& floor = game().gameLevel->AddChild("Floor");
    floor.SetLayer(c.layer);
    floor.SetTag(c.tag);
    floor.SetPosition({16, 25, 0});
    floor.Add<BoxCollider>(Vec2(20, 1));
    // Too young to be armed, so only the hit itself can set it off.
    Drive("wait 0.14");
    body().SetPosition({12, 28.1f});
    body().SetVelocity(c.velocity);
    Drive("wait 0.08");
    EXPECT_EQ(bomb().exploding(), c.goesOff) << c.what;
    floor.Destroy();
  }
}

TEST_F(BombTest, APauseStopsTheFuseAndAnUndoBringsTheBombBackUnarmed) {
  PlayWith({{.type = Bomb, .pos = {12, 40}}});
  Drive("wait 1");
  const Vec2 home = body().position();
  // Clear adds no undo step, so the later Undo comes back to this moment, with the bomb at rest in
  // whole sand.
  Checkpoint();
  Clear({12, 40}, {12, 26});
  ASSERT_TRUE(Eventually(1, [] { return bomb().isBlinking(); }));

  game().PausePhysics(true);
  Drive("wait 3");
  EXPECT_FALSE(bomb().exploding());
  game().ResumePhysics();
  ASSERT_TRUE(Eventually(4, [] { return bomb().exploding(); }));
  EXPECT_FALSE(thing().inPlay());

  Undo();
  Drive("wait 2");
  EXPECT_TRUE(thing().inPlay());
  EXPECT_FALSE(bomb().isBlinking());
  EXPECT_LT(glm::distance(body().position(), home), 0.05f);
  Clear({12, 40}, {12, 26});
  EXPECT_TRUE(Eventually(4, [] { return bomb().exploding(); }));
}

TEST_F(BombTest, InAReplayItBlinksOnceItHasLeftItsPlace) {
  PlayWith({{.type = Bomb, .pos = {12, 40}}});
  const auto replay = [](int index, float y) {
    game().obstaclesParent->Broadcast(&PlayObject::Playback,
                                      SolutionPlayback(PlaybackItem::obstacle, index, {12, y}, 0));
  };
  replay(0, 40);
  // Only 0.8 from its place, so still counted as there; 38.8 is 1.2 away and counts as left. The
  // entry between them is far off but carries another index, so this bomb must ignore it.
  replay(0, 39.2f);
  replay(1, 20);
  EXPECT_FALSE(bomb().isBlinking());
  replay(0, 38.8f);
  EXPECT_TRUE(bomb().isBlinking());
}

}  // namespace
}  // namespace scoopwell
