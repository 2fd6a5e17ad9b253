// Replies of the game server as the game takes them. The whole game runs on a fresh data folder,
// and a loopback server answers every post with the input: signing in, the table syncs, a linked
// level and its solution, and the designers' lists.
#include <optional>
#include <sstream>

#include "app/options.h"
#include "data/account/account.h"
#include "data/local_db.h"
#include "data/sync/content_sync.h"
#include "drive/driver.h"
#include "fuzz_check.h"
#include "platform/base/files.h"
#include "platform/net/http.h"
#include "support/scripted_server.h"

using namespace scoopwell;

namespace {

// A level of the packaged content.
constexpr int kLevel = 1001;
// Game seconds that a round of posts may take: under the time libFuzzer allows an input.
constexpr float kLongestRound = 10;

// Starting the game takes far longer than one input, so it lasts for the whole run.
struct Game {
  Game() {
    Require(!ReadPackagedSettings(options.settings), "the packaged settings read");
    options.settings.dataDir = folder.path();
    options.settings.language = "en";
    options.settings.server_url = server.url();
    driver.emplace(options, output);
  }

  ScriptedServer server;
  TemporaryFolder folder;
  Options options;
  std::ostringstream output;
  std::optional<Driver> driver;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Game game;
  game.server.AnswerOthers(ScriptedServer::Ok(std::string(TextOf(data, size))));
  LocalDB& db = *LocalDB::instance;
  db.account().SignIn();
  db.sync().SyncAllTables();
  db.sync().GetSpecificLevel(kLevel);
  db.sync().GetSolutionCritical(kLevel);
  db.sync().SyncShowroom();
  db.sync().SyncMyLevels();
  db.sync().GetLevelClones(kLevel);
  Require(game.driver->Until([] { return !Http::Get().busy(); }, kLongestRound),
          "every post comes to an end");
  // Whatever the replies started runs on for a moment.
  game.driver->RunFrames(3);
  game.output.str("");
  return 0;
}
