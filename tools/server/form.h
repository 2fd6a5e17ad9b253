// The fields of one post, unescaped and in the order they were sent.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace scoopwell::server {

struct Form {
  // From a URL-encoded body.
  static Form Parse(std::string_view body);

  // The last value of that name; empty, or 0, when there is none.
  std::string Text(std::string_view name) const;
  int Int(std::string_view name) const;

  // Whether `checksum` is what a sender who knows `secret` computes for these fields.
  bool HasChecksum(std::string_view checksum, std::string_view secret) const;

  std::vector<std::pair<std::string, std::string>> fields;
};

}  // namespace scoopwell::server
