/*
 * Checks bumpers, belts and sledgehammers by what they do to balls, crates, sand and walls,
 * including sizes outside the usual range. Changes in the sand are seen as a drop in its total
 * area between two moments.
 */
#include "platform/render/particle_emitter.h"
#include "play/machines/machine_fixture.h"
#include "play/obstacles/machines/bumper_script.h"
#include "play/obstacles/machines/sledge_hammer_script.h"

namespace scoopwell {
namespace {

using MachinesTest = MachineFixture;

TEST_F(MachinesTest, ABumperKicksABallHigherThanItFell) {
  struct Case {
    float length, builtLength, ballX;
  };
  // The length asked for is brought into range and written back: 2 becomes 6 and 30 becomes 24.
  // The second ball, 9 units off centre, checks that a long bumper also kicks near its end.
  for (auto [length, builtLength, ballX] : {Case{2, 6, 20}, Case{30, 24, 29}}) {
    Start({{.type = Bumper, .pos = {20, 10}, .length = length}}, {{ballX, 15}});
    EXPECT_EQ(obstacle().obstacle->length, builtLength);
    EXPECT_GT(Peak(1.2f, [] { return ballPos().y; }), 21);
    EXPECT_NEAR(ballPos().x, ballX, 0.5f);
    EXPECT_EQ(obstacle().node().Get<BumperScript>()->state, BumperScript::BumperState::idle);
  }
}

TEST_F(MachinesTest, ABumperDigsTheSandInFrontOfItAndStaysPutAfterAPause) {
  Start({{.type = Bumper, .pos = {20, 10}, .length = 12}}, {{20, 13.6f}}, 10);
  const float sand = game().sand().TotalArea();
  game().PausePhysics();
  game().ResumePhysics();
  Wait(0.5f);
  EXPECT_LT(game().sand().TotalArea(), sand - 20);
  // Compared exactly, since the kick and the pause must not move the bumper at all.
  EXPECT_EQ(body().position(), Vec2(20, 10));
}

TEST_F(MachinesTest, ABeltCarriesABallAndACrateItsOwnWay) {
  for (float speed : {-5.f, 5.f}) {
    Start({{.type = Belt, .length = 26, .offset = speed, ._height = 4},
           {.type = Box, .pos = {23, 23}, .length = 3}},
          {{17, 23.2f}});
    Wait(1.5f);
    // A positive speed carries things to the left, so with 5 the ball must go from x = 17 to below
    // 14. Multiplying by this sign lets one check serve both directions.
    const float way = speed > 0 ? -1 : 1;
    EXPECT_GT((ballPos().x - 17) * way, 3);
    EXPECT_GT((body(1).position().x - 23) * way, 2);
    EXPECT_NEAR(ballPos().y, 23, 0.2f);
  }
}

TEST_F(MachinesTest, ABeltOfNoOrAlmostNoSizeDoesNotStopTheLevel) {
  Start({{.type = Belt, .length = 0},
         {.type = Belt, ._height = -1},
         {.type = Belt, .length = 20, ._height = 1e-6f}},
        {{8, 40}});
  Wait(0.5f);
  // The ball started at y = 40; that it has fallen shows the level still runs with all three belts
  // in it.
  EXPECT_LT(ballPos().y, 38);
}

TEST_F(MachinesTest, AHammerDigsOnlyWhenItIsSwungHard) {
  struct Case {
    float height;
    bool digs;
  };
  // The pivot's height sets how far the head swings before it meets the sand, whose top is at y =
  // 18. From 21.2 it has little room to gain speed.
  for (auto [height, digs] : {Case{21.2f, false}, Case{24, true}, Case{28, true}}) {
    Start({{.type = Sledgehammer, .pos = {12, height}, .length = 12}}, {}, 3);
    const float sand = game().sand().TotalArea();
    Wait(2);
    EXPECT_EQ(game().sand().TotalArea() < sand - 0.5f, digs) << "from " << height;
    const Vec2 head = static_cast<SledgeHammerScript&>(obstacle()).stoneHead->position();
    EXPECT_NEAR(glm::distance(head, {12, height}), 12, 0.2f);
  }
}

TEST_F(MachinesTest, AHammerStrikesSparksOffAWallOnTheSideThatHits) {
  Start({{.type = Sledgehammer, .pos = {12, 26}, .length = 12}, {.type = Wall, .pos = {23, 19}}});
  const auto faces = obstacle().node().GetAllInChildren<ParticleEmitter>();
  EXPECT_GE(Peak(1, [&] { return static_cast<float>(faces[0]->particleCount()); }), 2);
  EXPECT_EQ(faces[1]->particleCount(), 0);
}

}  // namespace
}  // namespace scoopwell
