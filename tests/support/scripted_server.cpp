/*
 * Speaks just enough HTTP over a non-blocking loopback socket to play a server. One thread polls:
 * each round of `Serve` accepts at most one connection and moves the open ones on with `Advance`,
 * from reading the request through choosing the answer to sending it. The test's thread shares the
 * answers and the recorded requests with it under `mutex_`, and ends the loop through the atomic
 * `stopping_`.
 */
#include "support/scripted_server.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <list>
#include <optional>

#include "platform/base/log.h"

namespace scoopwell {
namespace {

// Empty until all of it has arrived.
std::optional<ScriptedServer::Request> ParseRequest(const std::string& bytes) {
  const std::size_t blankLine = bytes.find("\r\n\r\n");
  if (blankLine == std::string::npos) return std::nullopt;
  // The 2 keeps the line end of the last header and leaves out the blank line.
  const std::string head = bytes.substr(0, blankLine + 2);
  const std::string body = bytes.substr(blankLine + 4);
  constexpr std::string_view kLength = "Content-Length: ";
  const std::size_t length = head.find(kLength);
  // With "Content-Length: 5" and three bytes of body so far, the request stays empty until two
  // more arrive.
  if (length != std::string::npos &&
      body.size() < std::stoul(head.substr(length + kLength.size()))) {
    return std::nullopt;
  }
  // From "POST /signin.php HTTP/1.1" this cuts "signin.php", the text between the first slash and
  // the next space.
  const std::size_t path = head.find('/') + 1;
  return ScriptedServer::Request{head.substr(path, head.find(' ', path) - path), head, body};
}

}  // namespace

struct ScriptedServer::Connection {
  explicit Connection(int socket) : socket(socket) {}
  ~Connection() { close(socket); }

  int socket;
  std::string received;
  std::optional<Request> request;
  std::string answer;
  std::size_t sent = 0;
};

std::string ScriptedServer::Status(int status, const std::string& body) {
  return fmt::format("HTTP/1.1 {} Scripted\r\nConnection: close\r\nContent-Length: {}\r\n\r\n{}",
                     status, body.size(), body);
}

std::string ScriptedServer::CutShort(const std::string& body) {
  // The announced length counts the added space, which is then taken off: for "abc" it says 4 and
  // 3 bytes follow.
  std::string bytes = Ok(body + ' ');
  bytes.pop_back();
  return bytes;
}

ScriptedServer::ScriptedServer()
    : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  // The port in `address` is still 0, so the system picks a free one, and getsockname writes it
  // back for the URL.
  if (bind(listener_, generic, size) || getsockname(listener_, generic, &size) ||
      listen(listener_, SOMAXCONN)) {
    Fatal("No free loopback port");
  }
  url_ = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
  thread_ = std::thread(&ScriptedServer::Serve, this);
}

ScriptedServer::~ScriptedServer() {
  stopping_ = true;
  // The loop still accepts on the listener, so it is closed only once the thread has ended.
  thread_.join();
  close(listener_);
}

void ScriptedServer::Answer(const std::string& endpoint, std::string bytes) {
  const std::lock_guard lock(mutex_);
  answers_[endpoint] = std::move(bytes);
}

// The descriptor stays open because the thread goes on using it; connections already accepted are
// still served.
void ScriptedServer::Refuse() { shutdown(listener_, SHUT_RDWR); }

std::vector<ScriptedServer::Request> ScriptedServer::requests(const std::string& endpoint) const {
  const std::lock_guard lock(mutex_);
  std::vector<Request> found = requests_;
  std::erase_if(found, [&](const auto& r) { return !endpoint.empty() && r.endpoint != endpoint; });
  return found;
}

void ScriptedServer::Serve() {
  std::list<Connection> connections;
  while (!stopping_) {
    const int socket = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
    if (socket >= 0) connections.emplace_back(socket);
    connections.remove_if([this](Connection& connection) { return !Advance(connection); });
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

bool ScriptedServer::Advance(Connection& c) {
  const std::lock_guard lock(mutex_);
  if (!c.request) {
    char bytes[65536];
    const ssize_t count = recv(c.socket, bytes, sizeof bytes, 0);
    // A count of 0 means that the client has closed its end. EAGAIN only means that nothing has
    // arrived yet, so the connection is kept for the next round.
    if (count <= 0) return count < 0 && errno == EAGAIN;
    c.request = ParseRequest(c.received.append(bytes, count));
    if (!c.request) return true;
    requests_.push_back(*c.request);
  }
  if (c.answer.empty()) {
    // Looked up again each round while it is empty, so a stalled request goes on as soon as the
    // test sets another answer.
    c.answer = answers_.at(answers_.contains(c.request->endpoint) ? c.request->endpoint : "*");
    if (c.answer.empty()) return true;
  }
  // Sends what the socket takes and leaves the rest to later rounds. Without MSG_NOSIGNAL, a
  // client that has hung up would end the process with SIGPIPE.
  const ssize_t count =
      send(c.socket, c.answer.data() + c.sent, c.answer.size() - c.sent, MSG_NOSIGNAL);
  if (count < 0) return errno == EAGAIN;
  c.sent += count;
  return c.sent < c.answer.size();
}

}  // namespace scoopwell
