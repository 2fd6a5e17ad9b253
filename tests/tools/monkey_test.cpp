// The random player: the way back to the start screen that its runs rely on, and runs that repeat,
// so that a failed seed can be played again.
#include "monkey/monkey.h"

#include "screens/ui_manager.h"
#include "support/game_fixture.h"

namespace scoopwell {
namespace {

using MonkeyTest = GameFixture;

TEST_F(MonkeyTest, WalksBackToTheStartScreenFromWhatItOpens) {
  RandomPlayer player(1);
  Drive("wait 3");
  ASSERT_TRUE(RandomPlayer::AtHome());
  EXPECT_EQ(player.StepHome(), std::nullopt);

  for (const char* opening : {"tap settings", "tap skins", "tap shop", "tap ladder", "tap stages",
                              "tap play", "tap \"level 1000\""}) {
    Drive(std::string(opening) + "\nwait 1");
    EXPECT_FALSE(RandomPlayer::AtHome()) << opening;
    int steps = 0;
    for (; steps < 10 && !RandomPlayer::AtHome(); ++steps) {
      const std::optional<std::string> step = player.StepHome();
      ASSERT_TRUE(step) << opening;
      Drive(*step + "\nwait 0.5");
    }
    EXPECT_TRUE(RandomPlayer::AtHome()) << opening << ", still on " << NameOf(UIManager::state);
  }
}

TEST(MonkeyRunTest, TheSameSeedPlaysTheSameSteps) {
  const auto play = [](std::uint32_t seed) {
    TemporaryFolder folder;
    Options options;
    EXPECT_EQ(ReadPackagedSettings(options.settings), std::nullopt);
    options.settings.dataDir = folder.path();
    Monkey monkey(options, seed, folder.PathOf("run.drive"));
    EXPECT_EQ(monkey.Play({.moves = 60}), std::nullopt);
    return monkey.LastSteps(SIZE_MAX);
  };
  const std::vector<std::string> first = play(4);
  EXPECT_GT(first.size(), 60u);
  EXPECT_EQ(play(4), first);
  EXPECT_NE(play(5), first);
}

}  // namespace
}  // namespace scoopwell
