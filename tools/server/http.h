// Serves posts over HTTP, to this machine only.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace scoopwell::server {

struct Post {
  // The path without its first slash, such as "signin.php".
  std::string endpoint;
  std::string checksum;
  std::string body;
  // The parts of a multipart body, files included, by name.
  std::vector<std::pair<std::string, std::string>> parts;
};

struct Reply {
  int status = 200;
  std::string json;
};

// Prints the base URL, then answers posts, one at a time, until the process ends. Returns only
// when it can't listen. Port 0 picks a free one.
void Serve(int port, const std::function<Reply(const Post&)>& answer);

}  // namespace scoopwell::server
