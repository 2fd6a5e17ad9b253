// Levels that are won only if an event happens: recorded, traced as a hint, and left to autoplay.
#include <gmock/gmock.h>

#include "core/sand/sand_terrain.h"
#include "core/solution/solution_control.h"
#include "core/solution/solution_text.h"
#include "core/solution/string_compressor.h"
#include "data/local_db.h"
#include "support/level_fixture.h"

namespace scoopwell {
namespace {

using enum ObstacleType;

struct Case {
  std::string name;
  BallItem ball;
  std::vector<Obstacle> obstacles;
  std::string strokes;
  PlaybackAction event;
  // Driver commands that check the board after each win.
  std::string outcome;
};

void PrintTo(const Case& test, std::ostream* out) { *out << test.name; }

// clang-format off
const Case kCases[] = {
    // The crater opens the way.
    {"Bomb", {.startPos = {20, 44}, .basketPos = {20, 8}},
     {{.type = Bomb, .pos = {9, 28}}},
     "dig 9,28 12,20 17,17\nwait 5\ndig 20,44 20,9", PlaybackAction::Explode,
     "expect obstacles/0/active = false"},
    // It floats up into the spikes.
    {"Balloon", {.startPos = {10, 40}, .basketPos = {10, 8}},
     {{.type = Balloon, .pos = {28, 15}, .radius = 1, .version = 3}, {.type = SpikeBall, .pos = {28, 30}}},
     "dig 28,15 28,29\nwait 5\ndig 10,40 10,9", PlaybackAction::Explode,
     "expect obstacles/0/active = false"},
    {"Bumper", {.startPos = {10, 44}, .basketPos = {28, 8}},
     {{.type = Bumper, .pos = {10, 26}, .rotation = -40}},
     "dig 12,30 28,30 28,9\ndig 12,34 28,34\ndig 10,44 10,29", PlaybackAction::Bump, ""},
    // The cup takes only the colour that the pickup gives.
    {"PowerUp", {.basketColor = BallColor::Blue, .startPos = {20, 40}, .basketPos = {20, 8}, .special = true},
     {{.type = PowerUp, .pos = {20, 25}, .colorIndex = 2, .power = 5}},
     "dig 20,40 20,26\nwait 2\ndig 20,26 20,9", PlaybackAction::PowerUp,
     "expect obstacles/0/active = false"},
    // The ball catches fire on the crate that plugs its shaft, and reaches the cup in time.
    {"Fire", {.startPos = {20, 46}, .basketPos = {20, 10}},
     {{.type = Box, .pos = {20, 20}, .length = 7, ._height = 7}, {.type = FireBall, .pos = {14.8f, 20}}},
     "dig 20,11 20,46", PlaybackAction::FireOff,
     "expect obstacles/0/active = false"},
};
// clang-format on

class SolutionPlaybackTest : public LevelFixture, public testing::WithParamInterface<Case> {};

std::vector<PlaybackAction> ActionsIn(const Solution& solution) {
  std::vector<PlaybackAction> actions;
  for (const SolutionSection& section : solution.sectionList) {
    for (const auto& frame : section.playbackFrames) actions.push_back(frame.pList.at(0).action);
  }
  return actions;
}

TEST_P(SolutionPlaybackTest, IsStoredCompressedAndWinsAsAHintAndUnderAutoplay) {
  const Case& test = GetParam();
  Play(LevelWith({test.ball}, test.obstacles));
  Drive("record\nwait 1\n" + test.strokes + "\nuntil ballsLeft 0 30\n" + test.outcome);
  const float sandLeft = game().sand().TotalArea();

  const std::string stored = game().localDB->GetLevelSolution(game().level->id).value().solution;
  const std::string text = StringCompressor::DecompressString(stored).value();
  EXPECT_LT(stored.size(), text.size() / 3);
  EXPECT_THAT(ActionsIn(DecodeSolutionFromJsonString(text).value()), testing::Contains(test.event));

  Drive("tap solution\ntrace\nexpect screen = levelCompletedView\n" + test.outcome);
  EXPECT_NEAR(game().sand().TotalArea(), sandLeft, 1);
  Drive("autoplay\nuntil screen levelCompletedView 120\n" + test.outcome);
}

INSTANTIATE_TEST_SUITE_P(Events, SolutionPlaybackTest, testing::ValuesIn(kCases),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace scoopwell
