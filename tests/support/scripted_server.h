// A web server on a free loopback port that sends whatever bytes a test tells it to, well-formed or
// not, and keeps what it was sent. It runs on a thread of its own.
#pragma once

#include <atomic>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace scoopwell {

class ScriptedServer {
 public:
  struct Request {
    // Without the leading slash.
    std::string endpoint;
    // The request line and the headers, each with its line end.
    std::string head;
    std::string body;
  };

  // Answers. Any other bytes will do too; the connection is closed after them.
  static std::string Ok(const std::string& body) { return Status(200, body); }
  static std::string Status(int status, const std::string& body = "");
  // Announces more than `body`.
  static std::string CutShort(const std::string& body);
  // Keeps the request waiting until another answer is set.
  static std::string Stall() { return ""; }

  ScriptedServer();
  ~ScriptedServer();

  // Ends in a slash.
  const std::string& url() const { return url_; }

  void Answer(const std::string& endpoint, std::string bytes);
  // For the endpoints with no answer of their own; at first, 404.
  void AnswerOthers(std::string bytes) { Answer("*", std::move(bytes)); }
  // Refuses every connection from now on.
  void Refuse();

  // In the order they arrived: all of them, or those to one endpoint.
  std::vector<Request> requests(const std::string& endpoint = "") const;

 private:
  struct Connection;
  void Serve();
  // False when the connection is over.
  bool Advance(Connection& connection);

  int listener_;
  std::string url_;
  mutable std::mutex mutex_;
  std::map<std::string, std::string> answers_{{"*", Status(404)}};
  std::vector<Request> requests_;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace scoopwell
