/*
 * Exercises the leaderboard of made-up players: the packaged list, the window shown around a
 * change in points, and the daily drift of scores. UseLadder swaps the packaged players for evenly
 * spaced ones, so that places and gains can be worked out by hand. LeaderboardDB keeps its
 * connection in static state, hence the set-up and reset around each test.
 */
#include <set>

#include "data/data_fixture.h"
#include "data/leaderboard/leaderboard_db.h"
#include "platform/base/chance.h"
#include "platform/render/picture.h"
#include "platform/storage/database.h"

namespace scoopwell {
namespace {

class LeaderboardTest : public DataFixture {
 protected:
  using Player = LeaderboardDB::Player;

  LeaderboardTest() { LeaderboardDB::SetupDB(); }
  ~LeaderboardTest() override { LeaderboardDB::Reset(); }

  // Player N has N * `step` points.
  static void UseLadder(int players, int step) {
    Database& file = LeaderboardDB::connection();
    file.Execute("DELETE FROM Player");
    for (int id = 1; id <= players; ++id) {
      file.Execute("INSERT INTO Player VALUES (?, 'Ada', 'SE', ?)", id, id * step);
    }
  }

  static std::vector<Player> Everyone() {
    return LeaderboardDB::connection().Query<Player>("SELECT * FROM Player ORDER BY id");
  }

  Chance chance;
};

TEST_F(LeaderboardTest, EveryPackagedPlayerHasANameOfTheirOwnAndAFlag) {
  const std::vector<Player> players = Everyone();
  ASSERT_GT(players.size(), 2000u);
  std::set<std::string> names, countries;
  for (const Player& player : players) {
    EXPECT_TRUE(names.insert(player.username).second) << player.username;
    countries.insert(player.country);
  }
  for (const std::string& country : countries) {
    EXPECT_TRUE(Picture::Find("Flags/" + country)) << country;
  }
}

TEST_F(LeaderboardTest, TheWindowHoldsBothPlacesInsideItsList) {
  UseLadder(200, 1000);
  struct Case {
    int from, to, rows, fromIndex, toIndex, firstPlace;
  };
  // For 100'000 to 102'000, 98 players have more than the goal, which makes it place 99. Eight
  // rows above it give the first place 91, the start at place 101 is index 10, and two rows below
  // it make 13. In the first case the start would be index 88, so it is drawn up to 48 and the
  // list ends at 51 rows.
  for (const Case& c : {Case{100'000, 180'000, 51, 48, 8, 13},  // longer than the list
                        Case{100'000, 102'000, 13, 10, 8, 91},  // a short climb
                        Case{100'000, 5, 11, 8, 8, 93},         // a loss counts as none
                        Case{195'000, 900'000, 8, 5, 0, 1},     // to the very top
                        Case{0, 0, 8, 7, 7, 193 + 33'326},      // behind everyone
                        Case{0, 900'000, 51, 50, 0, 1 + 33'326}}) {
    const auto window = LeaderboardDB::GetLeaderboard(c.from, c.to);
    SCOPED_TRACE(window.ToString());
    ASSERT_EQ(std::ssize(window.playerList), c.rows);
    EXPECT_EQ(window.fromIndex, c.fromIndex);
    EXPECT_EQ(window.toIndex, c.toIndex);
    EXPECT_EQ(window.playerList.front().place, c.firstPlace);
    EXPECT_EQ(window.playerList.back().place, c.firstPlace + c.rows - 1);
  }
  EXPECT_EQ(LeaderboardDB::GetLeaderboardPlace(198'000), 3);

  LeaderboardDB::ClearPersistent();
  const auto none = LeaderboardDB::GetLeaderboard(10, 20);
  EXPECT_TRUE(none.playerList.empty());
  EXPECT_EQ(none.fromIndex, 0);
  EXPECT_EQ(LeaderboardDB::GetLeaderboardPlace(10), 1'000'001);
}

TEST_F(LeaderboardTest, ADayMovesOneTenthOfThoseNearThePlayerOrAhead) {
  struct Case {
    int xp, above, limit;
  };
  for (const auto [xp, above, limit] : {Case{20'000, 19'000, 500}, Case{50'000, 35'000, 5000}}) {
    UseLadder(600, 100);
    PlayerData::SetXP(xp);
    LeaderboardDB::IncrementFakeScores(3);
    std::set<int> tenths;
    int largest = 0;
    for (const Player& player : Everyone()) {
      // Scores may fall as well as rise; id * 100 gives back the score UseLadder wrote.
      const int change = std::abs(player.score - player.id * 100);
      if (change == 0) continue;
      EXPECT_GT(player.id * 100, above);
      tenths.insert(player.id % 10);
      largest = std::max(largest, change);
    }
    // The ids that moved share one last digit.
    EXPECT_EQ(tenths.size(), 1u);
    EXPECT_LT(largest, limit);
    EXPECT_GT(largest, limit / 10);
  }
}

TEST_F(LeaderboardTest, TheBestFiveChaseALeaderForEveryDayAwayAndKeepTheirGains) {
  UseLadder(20, 100);
  PlayerData::SetXP(40'000);
  chance.Seed(1);
  LeaderboardDB::IncrementFakeScores(30);
  // A second set-up must not bring the packaged scores back over the gains.
  LeaderboardDB::SetupDB();
  int largest = 0;
  for (const Player& player : Everyone()) {
    const int gain = player.score - player.id * 100;
    // Ids 16 to 20 hold the five highest scores, 1600 to 2000.
    EXPECT_EQ(gain > 0, player.id > 15) << player.id;
    largest = std::max(largest, gain);
  }
  // The gain grows with the days away: above 500, yet below 30 times that, 15'000.
  EXPECT_GT(largest, 500);
  EXPECT_LT(largest, 30 * 500);
}

}  // namespace
}  // namespace scoopwell
