/*
 * Plays the game against a server with real tables and checks that content reaches the local
 * database, and when. Each table has a cursor, the time of its last sync, which is sent with the
 * request and replaced by the one in the reply. Tests change rows on the server, let a launch, a
 * level, a hint or a link cause the download, settle, and then read the local database. The last
 * fixture uses a scripted server instead, to send replies that must be refused as a whole.
 */
#include "data/sync/content_sync.h"

#include "core/game_manager.h"
#include "core/solution/solution_control.h"
#include "data/local_db.h"
#include "data/player_data.h"
#include "platform/net/http.h"
#include "support/scripted_server.h"
#include "support/server_fixture.h"
#include "support/with_replies.h"

namespace scoopwell {
namespace {

using testing::ElementsAre;

constexpr int kNewLevel = 77001;
constexpr int kNewStage = 770;
// These names serve as cursor names, as members of the replies and as parts of the endpoints, such
// as sync_levels.php. The database's own tables are mostly named differently, such as Level.
const std::string kTables[] = {"app_config", "stages", "levels", "solutions", "rewards"};

GameManager& game() { return *GameManager::instance; }
LocalDB& db() { return *LocalDB::instance; }

std::string Endpoint(const std::string& table) { return "sync_" + table + ".php"; }

class ContentSyncTest : public WithReplies<ServerFixture> {
 protected:
  // Launching syncs by itself, so whatever a test changes on the server before this call is in the
  // local database after it.
  void Start() {
    Launch();
    Settle();
  }
  void ChangeEveryTable() {
    // Copying an existing stage fills the columns that the test does not care about. 900.5 has an
    // exact float value, so it can be compared with == after the round trip.
    rows::Stage stage = server().QueryFirst<rows::Stage>("SELECT * FROM Stage WHERE id=1").value();
    stage.id = kNewStage;
    stage.sort_order = 900.5f;
    server().Insert(stage);
    AddServerLevel(kNewLevel, kNewStage);
    // The quotes would break a statement that pasted the value into its SQL.
    server().Insert(rows::AppConfig{"motto", "it's 'dig' time"});
    server().Execute("DELETE FROM Reward");
    server().Insert(rows::Reward{7700, kNewLevel, rows::RewardType::Coins, "{}", 25, 0});
  }
  // Opens a level whose solution only the server has.
  void EnterLevelWithoutSolution() {
    db().DeleteSolution(1003);
    Drive("level 1003\nawait solution 3");
  }
};

TEST_F(ContentSyncTest, AFirstStartBringsAllFiveTablesAndASecondNothing) {
  ChangeEveryTable();
  Start();
  EXPECT_EQ(db().GetAppConfigString("motto", ""), "it's 'dig' time");
  EXPECT_EQ(db().GetStageForID(kNewStage).value().sort_order, 900.5f);
  EXPECT_EQ(db().content().QueryValue<int>("SELECT COUNT(*) FROM Reward"), 1);
  EXPECT_EQ(db().GetReward(7700).value().p1, 25);
  std::map<std::string, std::string> cursors;
  for (const std::string& table : kTables) {
    EXPECT_EQ(Calls(Endpoint(table)).at(0)["last_sync"], rows::kNeverSynced) << table;
    cursors[table] = db().GetVersion(table);
    // Times are written from year to second with fixed widths, so comparing them as strings
    // compares them as times.
    EXPECT_GT(cursors[table], rows::kNeverSynced) << table;
  }
  EXPECT_EQ(Calls("sync_solutions.php").at(0).ToString(),
            "last_sync=2019-01-01 00:00:00&user_id=0&limit=100");
  Drive("level 77001\nautoplay");
  RunUntil([] { return db().IsLevelSolved(kNewLevel); });

  Quit();
  // Without this, at(0) below would still be the first launch's request, with the cursor that
  // stands for never synced.
  ForgetCalls();
  LogCapture log;
  Start();
  for (const std::string& table : kTables) {
    EXPECT_EQ(Calls(Endpoint(table)).at(0)["last_sync"], cursors[table]) << table;
  }
  EXPECT_EQ(log.Count("app_config was up to date"), 1);
  EXPECT_EQ(log.Count("levels downloaded:") + log.Count("solutions downloaded:"), 0);
  EXPECT_TRUE(db().HasSolution(kNewLevel));
}

TEST_F(ContentSyncTest, AMissingOrUnreadableSolutionComesQuietlyWhenItsLevelStarts) {
  Start();
  for (const bool unreadable : {false, true}) {
    db().DeleteSolution(1003);
    // The row exists this time, but its text cannot be read as a solution, so the level has to
    // fetch it just as if it were missing.
    if (unreadable) db().UpdateSolution(1003, "not a solution", "2019-01-01 00:00:00", 1);
    Drive("level 1003\nawait solution 3");
    Settle();
    EXPECT_TRUE(db().HasSolution(1003)) << unreadable;
    EXPECT_FALSE(game().solutions().isPlayingSolution) << unreadable;
    // Leaves the level, so that the second round starts it afresh.
    Drive("tap back\nwait 0.5");
  }
}

TEST_F(ContentSyncTest, AHintDownloadsItsSolutionAndOffersToTryAgain) {
  // Set before the start so that the first sync brings it. With "0", entering the level downloads
  // nothing and the hint has to.
  server().InsertOrReplace(rows::AppConfig{"download_solutions_quietly", "0"});
  Start();
  EnterLevelWithoutSolution();
  Settle();
  ASSERT_FALSE(db().HasSolution(1003));
  const int hints = PlayerData::solutions();

  StopServer();
  Drive("tap solution");
  Settle();
  Drive("await ok 2\nexpect texts has Downloading...");
  // A failed download costs nothing; a hint is taken only when the solution plays. With 3 hints
  // the count stays 3 here and is 2 at the end.
  EXPECT_EQ(PlayerData::solutions(), hints);

  StartServer();
  Drive("tap ok\nwait 1");
  Settle();
  EXPECT_TRUE(game().solutions().isPlayingSolution);
  EXPECT_EQ(PlayerData::solutions(), hints - 1);
}

TEST_F(ContentSyncTest, ASolutionThatArrivesLateCostsNoHintInAnotherLevel) {
  Start();
  db().DeleteSolution(1003);
  Drive("level 1002");
  // Asks for level 1003 while 1002 is open: the solution is stored, but must not start playing in
  // the wrong level.
  db().sync().GetSolutionCritical(1003);
  Settle();
  EXPECT_TRUE(db().HasSolution(1003));
  EXPECT_FALSE(game().solutions().isPlayingSolution);
}

TEST_F(ContentSyncTest, ALinkOpensALevelThatOnlyTheServerHas) {
  Start();
  // Added after the start, so the sync at launch cannot have brought it and the link has to.
  AddServerLevel(kNewLevel, 1);
  Drive("link scoopwell://play?level_id=424242");
  Settle();
  Drive("expect screen = mainView\nlink scoopwell://play?level_id=77001");
  Settle();
  Drive("expect screen = gameView\nexpect level_id = 77001");
  EXPECT_TRUE(db().HasSolution(kNewLevel));

  // New stages must not take a new player out of it.
  server().Execute("UPDATE Stage SET title = 'Renamed' WHERE id = 1");
  game().SyncAllData();
  Settle();
  EXPECT_EQ(db().GetStageForID(1).value().title, "Renamed");
  Drive("expect level_id = 77001");
}

TEST_F(ContentSyncTest, SingleLevelsGoToTheLatestCaller) {
  Start();
  AddServerLevel(kNewLevel, 1);
  std::vector<int> heard;
  // Both requests are made before a frame runs. The second callback replaces the first and then
  // hears of the first one's level, 77001, so a callback must go by the id it is given. The server
  // has no level 424242, and nobody is called for it.
  db().sync().GetLevel(kNewLevel, [](int, bool) { ADD_FAILURE(); });
  db().sync().GetLevel(424242, [&](int level_id, bool) { heard.push_back(level_id); });
  Settle();
  EXPECT_THAT(heard, ElementsAre(kNewLevel));
  EXPECT_TRUE(db().GetLevelForID(kNewLevel));
}

using OfflineSyncTest = WithReplies<GameFixture>;

TEST_F(OfflineSyncTest, EverySecondAttemptAtAHintIsMadeWithoutANetwork) {
  db().DeleteSolution(1003);
  Drive("level 1003\nawait solution 3\nexpect controls/name lacks cancel\ntap solution");
  // Attempts one and three end at the question about the connection, while the second gets as far
  // as downloading.
  for (const std::string title : {"connection?", "Downloading...", "connection?"}) {
    Drive("wait 1.5\nexpect texts has " + title + "\ntap ok");
  }
}

class MalformedSyncTest : public WithReplies<GameFixture> {
 protected:
  // Replaces the inherited set-up, because the server's address must be in the settings before the
  // test launches the game itself.
  void SetUp() override {}

  // Changes when a row comes or goes, or a cursor moves.
  static std::string Summary() {
    std::string summary;
    for (const std::string table : {"app_config", "Stage", "Level", "LevelSolution", "Reward"}) {
      // The space keeps counts apart: 1 and 12 would otherwise read the same as 11 and 2.
      summary += db().content().QueryValue<std::string>("SELECT COUNT(*) FROM " + table).value();
      summary += " ";
    }
    for (const std::string& table : kTables) summary += db().GetVersion(table);
    return summary;
  }

  ScriptedServer server;
};

TEST_F(MalformedSyncTest, AReplyIsStoredWholeOrNotAtAll) {
  // App settings come as pairs, the other tables as objects. The braces here are not doubled,
  // because the entries are inserted into a format string and are not one themselves.
  const std::map<std::string, std::string> soundEntries = {
      {"app_config", R"(["motto", "dig"])"},
      {"stages", R"({"id": 770, "state": 2})"},
      {"levels", R"({"id": 77001, "state": 2, "leveldata": "{}"})"},
      {"solutions", R"({"level_id": 77001, "solution": "x"})"},
      {"rewards", R"({"id": 7700, "level_id": 77001})"}};
  UseSettings(fmt::format(R"({{"server_url": "{}"}})", server.url()));
  Launch();
  Settle();
  // In a reply's members, {0} is the table's name and {1} a sound entry of it.
  const auto syncWith = [&](const std::string& members) {
    for (const auto& [table, entry] : soundEntries) {
      // For stages, the member "{0}": [{1}, 5] becomes "stages": [{"id": 770, "state": 2}, 5]. The
      // outer braces are added after formatting and so stay single.
      const std::string json = "{" + fmt::format(fmt::runtime(members), table, entry) + "}";
      server.Answer(Endpoint(table), ScriptedServer::Ok(json));
    }
    db().sync().SyncAllTables();
    Settle();
  };

  // Taken after the launch has settled, so that the sync at the start cannot change it later.
  const std::string before = Summary();
  const std::string head = R"("status": 1, "last_sync": "2030-01-01 00:00:00")";
  // In turn: no rows, rows that are no list, a sound row before a number, a sound row before one
  // with bad ids, an error, broken JSON, no cursor, and a status of 0. Where a sound row comes
  // first, it must not be stored either.
  for (const std::string& members : {
           head,
           head + R"(, "{0}": {{}})",
           head + R"(, "{0}": [{1}, 5])",
           head + R"(, "{0}": [{1}, {{"id": "x", "level_id": []}}])",
           head + R"(, "{0}": [{1}], "error": 3)",
           head + R"(, "{0}": [{1})",
           std::string(R"("status": 1, "{0}": [{1}])"),
           std::string(R"("status": 0, "last_sync": "2030-01-01 00:00:00", "{0}": [{1}])"),
       }) {
    syncWith(members);
    EXPECT_EQ(Summary(), before) << members;
  }

  // A cursor does not pass rows that could not be written.
  db().content().ExecuteScript("PRAGMA query_only = ON");
  // SQLite refuses writes while query_only is on, so this sound reply fails only at storing.
  syncWith(head + R"(, "{0}": [{1}])");
  EXPECT_EQ(Summary(), before);

  db().content().ExecuteScript("PRAGMA query_only = OFF");
  // The same reply is now taken, which shows that the cursors had stayed behind and the rows were
  // not lost.
  syncWith(head + R"(, "{0}": [{1}])");
  for (const std::string& table : kTables) {
    EXPECT_EQ(db().GetVersion(table), "2030-01-01 00:00:00") << table;
  }
}

}  // namespace
}  // namespace scoopwell
