/*
 * Runs the server program as a child process and works on its database file directly from the
 * test. The constructor writes the settings, starts the server and only then opens the database.
 * `StartServer` learns the URL from the first line that the server prints and puts it in the
 * options, where the next `Launch` finds it. What the game has posted is read back from the
 * server's request tables, and the waiting methods run game frames until a condition holds.
 */
#include "support/server_fixture.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>

#include "platform/net/http.h"

namespace scoopwell {
namespace {

// At the 0.016 seconds a frame of `RunUntil`, these 3600 frames are 57.6 seconds of game time.
constexpr int kMostFramesToWait = 60 * 60;

struct FieldRow {
  Columns columns() { return {{"request_id", request_id}, {"name", name}, {"value", value}}; }
  int request_id = 0;
  std::string name;
  std::string value;
};

std::string ReadLine(int descriptor) {
  std::string line;
  // Reading single bytes takes nothing beyond the line end. The end of the stream, as when the
  // server exits early, ends the loop too.
  for (char c; read(descriptor, &c, 1) == 1 && c != '\n';) line += c;
  return line;
}

}  // namespace

std::string ServerCall::operator[](std::string_view name) const {
  std::string last;
  for (const auto& field : fields) {
    if (field.first == name) last = field.second;
  }
  return last;
}

std::string ServerCall::ToString() const {
  std::string text;
  for (const auto& [name, value] : fields) text += (text.empty() ? "" : "&") + name + '=' + value;
  return text;
}

ServerFixture::ServerFixture() {
  ReplaceFile(serverFolder_.PathOf("settings.json"), fmt::format(R"({{"secret": "{}"}})", kSecret));
  StartServer();
  database_ = std::make_unique<Database>(serverFolder_.PathOf("server.db"));
  database_->UseQuickCommits();
}

ServerFixture::~ServerFixture() {
  // Left to the base class, the game would end only after its server had stopped.
  Quit();
  StopServer();
}

void ServerFixture::StartServer() {
  // Makes this a restart when a server is running, and frees the port that the new one asks for.
  StopServer();
  // The server program is looked for in the directory of the running test binary.
  const std::string program =
      std::filesystem::read_symlink("/proc/self/exe").replace_filename("scoopwell-server");
  const std::string settings = serverFolder_.PathOf("settings.json");
  int ends[2];
  // O_CLOEXEC closes both ends in the child at execl; only the copy that dup2 makes as its
  // standard output lives on.
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe to the server");

  process_ = fork();
  if (process_ == 0) {
    // A test that crashes takes its server with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(ends[1], STDOUT_FILENO);
    execl(program.c_str(), program.c_str(), "--port", port_.c_str(), "--data-dir",
          serverFolder_.path().c_str(), "--settings", settings.c_str(), nullptr);
    // Reached only when execl fails. `_exit` skips the exit handlers and the buffered output that
    // the child has copied from the test; the parent then reads an empty line and throws.
    _exit(1);
  }
  // While the parent held its own copy of the writing end, `ReadLine` would never see the end of
  // the stream if the server died without a word.
  close(ends[1]);
  const std::string url = ReadLine(ends[0]);
  close(ends[0]);
  if (!url.ends_with('/')) throw std::runtime_error(program + " did not start");

  port_ = std::to_string(std::stoi(url.substr(url.rfind(':') + 1)));
  options.settings.server_url = url;
  options.settings.secret = kSecret;
}

void ServerFixture::StopServer() {
  if (process_ <= 0) return;
  kill(process_, SIGTERM);
  // Collects the ended process, and clears `process_` so that a second stop does nothing.
  waitpid(std::exchange(process_, 0), nullptr, 0);
}

void ServerFixture::AddServerLevel(int id, int stage_id, bool withSolution) {
  rows::Level level =
      server()
          .QueryFirst<rows::Level>("SELECT * FROM Level WHERE stage_id = 1 ORDER BY sort_order")
          .value();
  // The row takes the new id, while `model` keeps the old one to find the solution to copy.
  const int model = std::exchange(level.id, id);
  level.stage_id = stage_id;
  level.sort_order = server().QueryValue<float>("SELECT MAX(sort_order) + 1 FROM Level").value();
  ASSERT_TRUE(server().InsertOrReplace(level)) << server().lastError();
  if (!withSolution) return;
  ASSERT_TRUE(
      server().Execute("INSERT OR REPLACE INTO LevelSolution (level_id, solution, uploaded) "
                       "SELECT ?, solution, 1 FROM LevelSolution WHERE level_id = ?",
                       id, model));
}

std::string ServerFixture::AddServerUser(int admin_level, const std::string& googleplay_id) {
  return server()
      .QueryValue<std::string>(
          "INSERT INTO User (admin_level, googleplay_id) VALUES (?, ?) RETURNING id", admin_level,
          googleplay_id)
      .value();
}

void ServerFixture::AddServerStats(const std::string& user_id, const LevelStats& stats) {
  ASSERT_TRUE(server().Execute(
      "INSERT OR REPLACE INTO LevelStats (user_id, level_id, unlocked, solved, solution_unlocked, "
      "time_spent, restarts, solved_times, p1, p2, stars) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
      user_id, stats.level_id, stats.unlocked, stats.solved, stats.solution_unlocked,
      stats.time_spent, stats.restarts, stats.solved_times, stats.p1, stats.p2, stats.stars));
}

void ServerFixture::SetLoginMessage(const std::string& json) {
  ASSERT_TRUE(server().Execute("INSERT INTO LoginMessage (message) VALUES (?)", json));
}

std::vector<ServerCall> ServerFixture::Calls(const std::string& endpoint) {
  std::vector<ServerCall> calls;
  int request = 0;
  for (const FieldRow& field : server().Query<FieldRow>(
           "SELECT request_id, name, value FROM RequestField JOIN Request ON id = request_id "
           "WHERE endpoint = ? ORDER BY RequestField.rowid",
           endpoint)) {
    // A change of request id begins a new call: rows with the ids 5, 5, 6 give two calls, the
    // first with two fields. A post without fields has no row here and gives no call.
    if (std::exchange(request, field.request_id) != field.request_id) calls.emplace_back();
    calls.back().fields.emplace_back(field.name, field.value);
  }
  return calls;
}

void ServerFixture::ForgetCalls() { ASSERT_TRUE(server().Execute("DELETE FROM Request")); }

void ServerFixture::RunUntil(const std::function<bool()>& done) {
  for (int frame = 0; !done(); ++frame) {
    if (frame == kMostFramesToWait) throw std::runtime_error("what was awaited never came");
    Drive("wait 0.016");
  }
}

void ServerFixture::Settle() {
  int quietFrames = 0;
  // A busy frame sets the count back to 0. It takes six quiet checks in a row to finish, so a
  // request that soon follows a reply is waited for as well.
  RunUntil([&] { return (quietFrames = Http::Get().busy() ? 0 : quietFrames + 1) > 5; });
}

ServerCall ServerFixture::AwaitCall(const std::string& endpoint, int count) {
  SCOPED_TRACE(endpoint);
  RunUntil([&] { return std::ssize(Calls(endpoint)) >= count; });
  // `count` starts from 1 at the oldest call on record, so earlier posts count too unless
  // `ForgetCalls` has removed them.
  return Calls(endpoint)[count - 1];
}

}  // namespace scoopwell
