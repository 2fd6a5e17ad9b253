/*
 * Plays the game against servers that refuse, stall, fail or send nonsense, and checks that
 * nothing stored changes and a level can still be started. A first run solves level 1000, and a
 * digest of both databases is taken after a relaunch. Each case then sets up its own server,
 * launches against it, waits until the exchange is over and compares the digest.
 */
#include "data/local_db.h"
#include "data/player_data.h"
#include "data/server/md5_tool.h"
#include "platform/net/http.h"
#include "platform/storage/database.h"
#include "support/game_fixture.h"
#include "support/scripted_server.h"

namespace scoopwell {
namespace {

using Server = ScriptedServer;

// A digest of each table of both files, cursors and upload marks included, and the wallets.
std::map<std::string, std::string> EverythingStored() {
  LocalDB& db = *LocalDB::instance;
  std::map<std::string, std::string> stored{
      {"player", fmt::format("user {} score {} hints {}", db.user_id, PlayerData::score(),
                             PlayerData::solutions())}};
  for (const DBInfo* info : {&db.localDB, &db.playerDB}) {
    Database file(info->openPath());
    const auto text = [&](const std::string& sql) {
      return file.QueryValue<std::string>(sql).value_or("");
    };
    // Each round asks for the first table name after the last one in sort order. Past the end min
    // gives NULL, which becomes the empty text that stops the loop.
    for (std::string table; !(table = text("SELECT min(name) FROM sqlite_master WHERE type = "
                                           "'table' AND name > '" +
                                           table + "'"))
                                 .empty();) {
      // quote turns a NULL column into text; without it one NULL would make the joined row NULL,
      // and group_concat would leave that row out.
      const std::string row = text(fmt::format(
          "SELECT group_concat('quote([' || name || '])', '||') FROM pragma_table_info('{}')",
          table));
      // Appended, so that tables of the same name in both files would both count.
      stored[table] +=
          MD5Tool::md5(text(fmt::format("SELECT group_concat({}) FROM {}", row, table)));
    }
    // A failed query reads as an empty text, which could compare equal before and after.
    EXPECT_EQ(file.lastError(), "");
  }
  return stored;
}

// Were it believed, this would empty two tables, move every cursor and acknowledge the win.
constexpr char kHarmful[] = R"({"error": 0, "status": 1, "last_sync": "2099-01-01 00:00:00",
    "app_config": [], "stages": [], "levels": [], "solutions": [], "rewards": [],
    "level_id": 1000, "userinfo": {"user_id": "9", "redeem_solutions": 5}})";

// Valid JSON that reports success but has the wrong type in the fields that carry data.
constexpr char kWrongShape[] = R"({"error": 0, "status": 1, "last_sync": "2099-01-01 00:00:00",
    "app_config": {"a": 1}, "stages": "none", "levels": [7], "solutions": [{"level_id": []}],
    "rewards": null, "level_id": {}, "userinfo": [1], "login_message": 3})";

class BadServerTest : public GameFixture {};

TEST_F(BadServerTest, CostsNoDataAndTheGamePlaysOn) {
  Drive("tap play\nwait 1\ndig 20,40 20,11\nawait claim 10\ntap claim\nuntil level_id 1001 2");
  Launch();
  const auto before = EverythingStored();
  ASSERT_TRUE(before.contains("LevelStats") && before.contains("Version"));

  const std::pair<std::string, std::string> cases[] = {
      {"refuses", ""},
      {"stalls", Server::Stall()},
      {"answers 500", Server::Status(500, kHarmful)},
      {"cuts short", Server::CutShort(kHarmful)},
      {"sends too much", fmt::format("HTTP/1.1 200 OK\r\nContent-Length: {}\r\n\r\n{}",
                                     Http::kLongestReply + 1, kHarmful)},
      {"sends no object", Server::Ok(fmt::format("[{}]", kHarmful))},
      {"sends the wrong shape", Server::Ok(kWrongShape)}};
  for (const auto& [whatServerDoes, answer] : cases) {
    const std::string& what = whatServerDoes;
    SCOPED_TRACE("the server " + what);
    Server server;
    server.AnswerOthers(answer);
    if (what == "refuses") server.Refuse();
    options.settings.server_url = server.url();
    Launch();
    const auto asked = [&](const char* endpoint) {
      // A refused connection leaves no request to look for.
      return what == "refuses" || !server.requests(endpoint).empty();
    };
    const auto over = [&] {
      // A stalled request stays busy, so there it is enough that both endpoints were asked.
      return asked("signin.php") && asked("sync_app_config.php") &&
             (what == "stalls" || !Http::Get().busy());
    };
    // Gives the requests two frames to begin; when the server refuses, over could otherwise hold
    // before anything was tried.
    driver().RunFrames(2);
    ASSERT_TRUE(driver().Until(over, 20));
    EXPECT_EQ(EverythingStored(), before);
    Drive("await play 5\ntap play\nuntil screen gameView 5\nexpect level_id = 1001");
  }
}

}  // namespace
}  // namespace scoopwell
