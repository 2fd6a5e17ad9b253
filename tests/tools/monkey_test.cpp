// The random player: the way back to the start screen that its runs rely on, runs that repeat, so
// that a failed seed can be played again, and the server that some runs play against.
#include "monkey/monkey.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "monkey/stand_in_server.h"
#include "platform/storage/database.h"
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

// Whether something listens at the URL's port on loopback.
bool Listening(const std::string& url) {
  const int port = std::stoi(url.substr(url.rfind(':') + 1));
  const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  const bool connected =
      connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(socket);
  return connected;
}

// The game is told one URL for a whole run: the server comes back where it was, with the same
// accounts, and a stopped one refuses connections.
TEST(StandInServerTest, ComesBackOnItsPortWithItsAccounts) {
  TemporaryFolder folder;
  StandInServer server(folder.path());
  const std::string url = server.url();
  ASSERT_TRUE(url.starts_with("http://127.0.0.1:") && url.ends_with('/')) << url;
  EXPECT_TRUE(Listening(url));
  server.Pause();
  server.Stop();
  EXPECT_FALSE(server.up());
  EXPECT_FALSE(server.paused());
  EXPECT_FALSE(Listening(url));
  server.Start();
  EXPECT_EQ(server.url(), url);
  EXPECT_TRUE(Listening(url));

  Database rows(folder.PathOf("server.db"));
  for (const StandInServer::Account& account : StandInServer::Accounts()) {
    EXPECT_EQ(
        rows.QueryValue<int>("SELECT admin_level > 4 FROM User WHERE email = ?", account.email)
            .value_or(-1),
        account.admin ? 1 : 0)
        << account.email;
  }
}

// A run against the server that the switches leave on signs in and syncs, and survives the
// server's troubles.
TEST(MonkeyRunTest, PlaysAgainstTheServer) {
  TemporaryFolder folder;
  TemporaryFolder serverFolder;
  StandInServer server(serverFolder.path());
  Options options;
  ASSERT_EQ(ReadPackagedSettings(options.settings), std::nullopt);
  options.settings.dataDir = folder.path();
  Monkey monkey(options, 2, folder.PathOf("run.drive"), &server);
  EXPECT_EQ(monkey.options().settings.server_url, server.url());
  EXPECT_EQ(monkey.Play({.moves = 150}), std::nullopt);
  Database rows(serverFolder.PathOf("server.db"));
  EXPECT_GT(rows.QueryValue<int>("SELECT COUNT(*) FROM Request").value_or(0), 0);
}

}  // namespace
}  // namespace scoopwell
