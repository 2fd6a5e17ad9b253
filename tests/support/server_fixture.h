// The game and the real server program in a test, talking HTTP on a free loopback port.
#pragma once

#include <sys/types.h>

#include <functional>

#include "data/db/rows.h"
#include "platform/storage/database.h"
#include "support/game_fixture.h"

namespace scoopwell {

// One post that the server accepted.
struct ServerCall {
  // The last value of that name; empty when there is none.
  std::string operator[](std::string_view name) const;
  // The fields in order and unescaped, as "a=1&b=2".
  std::string ToString() const;

  std::vector<std::pair<std::string, std::string>> fields;
};

// The server runs from the start and the settings point at it. The game does not: prepare the
// server's rows, then `Launch()`.
class ServerFixture : public GameFixture {
 protected:
  static constexpr const char* kSecret = "0123456789abcdef0123456789abcdef";
  // Values of a server user's `admin_level`.
  static constexpr int kDesignerRights = 4;
  static constexpr int kAdministratorRights = 6;

  ServerFixture();
  ~ServerFixture() override;
  void SetUp() override {}

  // A stopped server refuses connections. It comes back on the same port with the same rows.
  void StartServer();
  void StopServer();

  // The server's file; tools/server/schema.cpp lists its tables. Any insert or update of a level,
  // stage, solution, reward or setting is stamped as new, so the next sync brings it:
  //   server().InsertOrReplace(rows::AppConfig{"gpgs", "0"});
  Database& server() { return *database_; }

  // A live copy of the first packaged level, last in its stage, with or without its solution.
  void AddServerLevel(int id, int stage_id, bool withSolution = true);
  // Answers the new user's id. The first user of a server is "1".
  std::string AddServerUser(int admin_level = 0, const std::string& googleplay_id = "");
  void AddServerStats(const std::string& user_id, const LevelStats& stats);
  // Sent with every sign-in from now on, such as R"({"title": "Hi", "show_num": 1})".
  void SetLoginMessage(const std::string& json);

  // The posts to an endpoint such as "signin.php", oldest first.
  std::vector<ServerCall> Calls(const std::string& endpoint);
  void ForgetCalls();

  // Runs frames until `done`; ends the test when that never comes.
  void RunUntil(const std::function<bool()>& done);
  // Runs frames until no request has been under way for a few of them.
  void Settle();
  // Runs frames until the server has had `count` posts there, and answers the last of them. Its
  // reply may still be on the way.
  ServerCall AwaitCall(const std::string& endpoint, int count = 1);

 private:
  TemporaryFolder serverFolder_;
  std::unique_ptr<Database> database_;
  pid_t process_ = 0;
  std::string port_ = "0";
};

}  // namespace scoopwell
