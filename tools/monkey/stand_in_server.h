// The stand-in game server as a child process on a loopback port, for runs of the random player
// that sync, sign in and publish. Its folder gets a designer and an administrator before it first
// starts. It can be made slow (stopped by a signal, so that replies wait), taken down (connections
// are refused) and brought back on the same port with the same rows.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace scoopwell {

class StandInServer {
 public:
  struct Account {
    std::string email;
    std::string password;
    bool admin = false;
  };
  // The accounts that every server of the random player knows.
  static const std::vector<Account>& Accounts();

  // Makes the accounts in `folder` and starts the server there. Throws when it cannot.
  explicit StandInServer(std::string folder);
  ~StandInServer();
  StandInServer(const StandInServer&) = delete;
  StandInServer& operator=(const StandInServer&) = delete;

  // The base URL, ending in "/"; the same after a restart.
  const std::string& url() const { return url_; }
  bool up() const { return process_ > 0; }
  bool paused() const { return paused_; }

  void Start();
  void Stop();
  // A paused server takes connections and answers none until it resumes.
  void Pause();
  void Resume();

 private:
  std::string folder_;
  std::string program_;
  std::string url_;
  std::string port_ = "0";
  pid_t process_ = 0;
  bool paused_ = false;
};

}  // namespace scoopwell
