/*
 * Checks the air that turbines blow and the pull of accelerators, in open air and in channels cut
 * through sand. Turbine tests follow the separate puffs, found as children of the first obstacle,
 * while accelerator tests follow the ball and the glowing flag.
 */
#include "core/solution/solution_control.h"
#include "play/elements/air/accelerator_script.h"
#include "play/elements/air/air_particle_script.h"
#include "play/machines/machine_fixture.h"

namespace scoopwell {
namespace {

class AirTest : public MachineFixture {
 protected:
  // The puffs come in the order of the node tree, so two calls can be compared to see whether any
  // was added or removed.
  static std::vector<AirParticleScript*> air() {
    return obstacle().node().GetAllInChildren<AirParticleScript>();
  }
};

TEST_F(AirTest, ATurbineBlowsABallUpAShaft) {
  Start({{.type = Turbine, .pos = {20, 8}}}, {{20, 11}}, 8);
  // Eight rows of sand reach y = 48, so a shaft up to 50 is open at the top.
  game().sand().CutRoundedLine({20, 10}, {20, 50}, 2.6f);
  EXPECT_GT(Peak(4, [] { return ballPos().y; }), 35);
}

TEST_F(AirTest, AirFollowsABendInAChannel) {
  Start({{.type = Turbine, .pos = {10, 8}}}, {}, 10);
  const std::vector<Vec2> way{{10, 10}, {10, 18}, {13, 26}, {20, 32}, {33, 36}};
  for (std::size_t i = 1; i < way.size(); ++i)
    game().sand().CutRoundedLine(way[i - 1], way[i], 2.6f);
  Wait(3);
  // Puffs start at x = 10 and the channel is only at x = 13 when it reaches y = 26, so x > 17
  // means they have followed the bend.
  EXPECT_GE(std::ranges::count_if(air(), [](auto* puff) { return puff->node().position().x > 17; }),
            3);
}

TEST_F(AirTest, SandSwallowsAirThatIsBlownStraightAtIt) {
  Start({{.type = Turbine}}, {}, 10);
  EXPECT_LE(Peak(1, [] { return static_cast<float>(air().size()); }), 2);
}

TEST_F(AirTest, AirHangsStillWhileAStrokeIsOnShow) {
  Start({{.type = Turbine, .pos = {20, 5}}});
  Wait(0.5f);
  game().solutions().isShowingSolution = true;
  // Gives the flag time to take hold before the puffs are noted down.
  Wait(0.1f);
  const auto before = air();
  const Ref<Node> puff = before.at(0)->node();
  const Vec3 place = puff->position();
  Wait(2);
  // The same pointers in the same order: during the 2 seconds no puff was born and none died. It
  // is fatal because the position check below means little otherwise.
  ASSERT_EQ(air(), before);
  EXPECT_EQ(puff->position(), place);

  game().solutions().isShowingSolution = false;
  Wait(0.2f);
  EXPECT_GT(puff->position().y, place.y + 4);
}

TEST_F(AirTest, AnAcceleratorSucksABallInAndShootsItOut) {
  struct Case {
    int version;
    float rotation;
    Vec2 ball;
  };
  for (auto [version, rotation, start] :
       {Case{2, 0, {9, 33}}, Case{2, 90, {21, 21}}, Case{2, 150, {29, 28}}, Case{1, 0, {9, 33}},
        Case{1, 90, {21, 21}}, Case{0, 90, {21, 21}}}) {
    SCOPED_TRACE(testing::Message() << "version " << version << " at " << rotation);
    const Vec2 tube{20, 30}, axis = Direction(rotation);
    Start({{.type = Accelerator, .pos = tube, .rotation = rotation, .version = version}}, {start});
    // Stops as soon as the ball is 4 units past the tube along its axis. At rotation 0 the ball
    // starts at x = 9, which is 11 units before the tube at 20, and the loop ends at about x = 24.
    for (int i = 0; i < 120 && glm::dot(ballPos() - tube, axis) < 4; ++i) Wait(0.01f);
    EXPECT_LT(glm::distance(ballPos(), tube + 4.f * axis), 1.2f);
    EXPECT_GT(glm::dot(ball().rigidBody->velocity(), axis), 30);
    EXPECT_TRUE(obstacle().node().Get<AcceleratorScript>()->glowing);
  }
}

TEST_F(AirTest, AnAcceleratorDoesNotSuckThroughSand) {
  Start({{.type = Accelerator, .pos = {25, 20}, .radius = 0, .version = 2}}, {{14, 20}}, 10);
  Wait(1);
  EXPECT_NEAR(ballPos().x, 14, 0.2f);
  EXPECT_FALSE(obstacle().node().Get<AcceleratorScript>()->glowing);
}

}  // namespace
}  // namespace scoopwell
