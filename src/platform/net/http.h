// HTTP posts that never hold up a frame: the engine moves them along, on the main thread, at the
// start of each one. Only http and https are spoken, and certificates are checked.
#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/base/current.h"

namespace scoopwell {

using HttpHeaders = std::map<std::string, std::string>;

// A request, and once it is `done` what came of it.
struct WebRequest {
  bool succeeded() const { return done && error.empty(); }

  std::string url;
  bool done = false;
  // The HTTP status; 0 when none arrived.
  int status = 0;
  // The whole reply; empty after a failure.
  std::string text;
  std::string error;
};

class Http : public Current<Http> {
 public:
  // In bytes. A longer reply is a failed transfer.
  static constexpr std::size_t kLongestReply = 32 << 20;
  // A transfer that has sent and received nothing for this many seconds, or that has not connected
  // in this many, fails, so that a server that never answers can't hold a request open for good.
  // Tests shorten it.
  static inline long secondsOfSilence = 60;

  Http();
  // Gives up what is still under way.
  ~Http();

  // Returns at once. The transfer runs to its end whether or not the caller keeps the request.
  std::shared_ptr<const WebRequest> Post(const std::string& url, const HttpHeaders& headers,
                                         std::string body);
  // Sends and receives what can be without waiting.
  void Poll();
  bool busy() const;

 private:
  class Transfer;
  struct Transfers;
  // Made by the first post, so a game without a server never starts the HTTP library.
  std::unique_ptr<Transfers> transfers_;
};

}  // namespace scoopwell
