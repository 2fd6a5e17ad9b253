/*
 * Runs the server program as a child process and steers it with signals. The constructor first
 * runs the program once for each account and waits for it to finish, and only then starts it to
 * serve. Start takes the address from the first line that the child prints. A `process_` above
 * zero means a child not yet reaped; Start, Stop, Pause and Resume check it first and do nothing
 * when there is nothing to change.
 */
#include "monkey/stand_in_server.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <utility>

namespace scoopwell {
namespace {

// Reads a byte at a time and blocks until a newline or the end of the pipe. A child that dies
// early gives whatever it had printed, perhaps nothing.
std::string ReadLine(int descriptor) {
  std::string line;
  for (char c; read(descriptor, &c, 1) == 1 && c != '\n';) line += c;
  return line;
}

// Runs the server program with these arguments, its standard input from `input` and its standard
// output into `output`, either of which may be -1 for none. Answers the child's id.
pid_t Launch(const std::string& program, const std::vector<std::string>& arguments, int input,
             int output) {
  // These pointers borrow from `program` and `arguments`, which stay alive until execv has copied
  // them.
  std::vector<char*> argv = {const_cast<char*>(program.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("could not start " + program);
  if (child == 0) {
    // A random player that crashes takes its server with it.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int nothing = open("/dev/null", O_RDWR);
    // The copies that dup2 makes stay open across execv, while the pipe's own ends, opened with
    // O_CLOEXEC, close there.
    dup2(input >= 0 ? input : nothing, STDIN_FILENO);
    dup2(output >= 0 ? output : nothing, STDOUT_FILENO);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails. It leaves without running the parent's exit handlers in the
    // child.
    _exit(127);
  }
  return child;
}

void AddAccount(const std::string& program, const std::string& folder,
                const StandInServer::Account& account) {
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe to the server");
  std::vector<std::string> arguments = {"--data-dir", folder, "add-user", account.email};
  if (account.admin) arguments.emplace_back("--admin");
  const pid_t child = Launch(program, arguments, ends[0], -1);
  close(ends[0]);
  // The password goes in through standard input, so it never shows among the program's arguments.
  const std::string line = account.password + "\n";
  const bool written = write(ends[1], line.data(), line.size()) == std::ssize(line);
  close(ends[1]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!written || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    throw std::runtime_error("the server could not add " + account.email);
  }
}

}  // namespace

const std::vector<StandInServer::Account>& StandInServer::Accounts() {
  static const std::vector<Account> kAccounts = {{"anna@example.com", "pw123", false},
                                                 {"admin@example.com", "boss", true}};
  return kAccounts;
}

StandInServer::StandInServer(std::string folder)
    : folder_(std::move(folder)),
      program_(
          std::filesystem::read_symlink("/proc/self/exe").replace_filename("scoopwell-server")) {
  for (const Account& account : Accounts()) AddAccount(program_, folder_, account);
  Start();
}

StandInServer::~StandInServer() { Stop(); }

void StandInServer::Start() {
  if (up()) return;
  int ends[2];
  if (pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("no pipe to the server");
  // The first start passes port "0"; later ones pass the port read below.
  process_ = Launch(program_, {"--port", port_, "--data-dir", folder_}, -1, ends[1]);
  // With the parent's copy closed, ReadLine sees the end of the pipe if the child exits without a
  // line.
  close(ends[1]);
  const std::string url = ReadLine(ends[0]);
  close(ends[0]);
  if (!url.ends_with('/')) {
    // Reaps the child before throwing, since no destructor runs when the constructor fails.
    Stop();
    throw std::runtime_error(program_ + " did not start on port " + port_);
  }
  url_ = url;
  // Later starts come back on the port that the game was given.
  port_ = url.substr(url.rfind(':') + 1);
  // Drops the final slash: a URL ending in ":4321/" leaves "4321/" and then "4321".
  port_.pop_back();
}

void StandInServer::Stop() {
  if (!up()) return;
  // SIGKILL also ends a paused child, so there is no need to resume it first.
  kill(process_, SIGKILL);
  waitpid(std::exchange(process_, 0), nullptr, 0);
  paused_ = false;
}

void StandInServer::Pause() {
  if (!up() || paused_) return;
  kill(process_, SIGSTOP);
  paused_ = true;
}

void StandInServer::Resume() {
  if (!up() || !paused_) return;
  kill(process_, SIGCONT);
  paused_ = false;
}

}  // namespace scoopwell
