#include "server/http.h"

#include <fmt/core.h>
#include <httplib.h>

#include <mutex>

namespace scoopwell::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr std::size_t kLargestBody = 16 << 20;

}  // namespace

void Serve(int port, const std::function<Reply(const Post&)>& answer) {
  httplib::Server http;
  std::mutex turn;
  http.Post("/(.*)", [&](const httplib::Request& request, httplib::Response& response) {
    const std::lock_guard lock(turn);
    Post post{request.matches[1], request.get_header_value("QBchksum"), request.body, {}};
    for (const auto& [name, part] : request.files) post.parts.emplace_back(name, part.content);
    const Reply reply = answer(post);
    response.status = reply.status;
    response.set_content(reply.json, "application/json");
  });
  http.set_payload_max_length(kLargestBody);
  http.set_tcp_nodelay(true);
  // An idle connection would hold one of the few threads.
  http.set_keep_alive_max_count(1);

  // The library's own options would let a second server share the port.
  socket_t listener = -1;
  http.set_socket_options([&](socket_t socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    listener = socket;
  });
  if (port == 0) {
    port = http.bind_to_any_port(kLoopback);
  } else if (!http.bind_to_port(kLoopback, port)) {
    return;
  }
  // The game posts in bursts of twenty, and the library queues only five connections.
  if (port < 0 || listen(listener, SOMAXCONN) != 0) return;

  fmt::print("http://{}:{}/\n", kLoopback, port);
  std::fflush(stdout);
  http.listen_after_bind();
}

}  // namespace scoopwell::server
