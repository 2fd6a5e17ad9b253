// How the server answers one endpoint: a handler takes the caller's form and gives the reply's
// JSON, inside the transaction that also notes the post. The handlers come in groups by who calls
// them, each of which adds its endpoints to the table.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/storage/database.h"
#include "server/form.h"

namespace scoopwell::server {

using nlohmann::json;
using Handler = json (*)(Database&, const Form&);
// By path, as a post names it.
using Endpoints = std::map<std::string_view, Handler>;

// Levels, stages, solutions, rewards and settings.
void AddContentEndpoints(Endpoints& endpoints);
// Sign-in, progress and ratings.
void AddPlayerEndpoints(Endpoints& endpoints);
// The level editor's: uploads, reviews, clones and the showroom.
void AddDesignerEndpoints(Endpoints& endpoints);

// Values of a reply's "error".
constexpr int kBadRequest = 1;
constexpr int kUnknownUser = 2;
constexpr int kStorageFailed = 3;
constexpr int kWrongChecksum = -1000;

inline json Error(int error) { return {{"error", error}}; }
inline json Done() { return Error(0); }
inline json NothingNew() { return {{"error", 0}, {"status", 0}}; }

inline json Found(json members) {
  members.update({{"error", 0}, {"status", 1}});
  return members;
}

// A list under `member` that says by its "status" whether it holds anything.
inline json Listing(const char* member, const json& list) {
  return {{"error", 0}, {"status", list.empty() ? 0 : 1}, {member, list}};
}

// Rows as objects with their columns' names as keys; a null column is left out.
template <typename Record>
json ToJson(std::vector<Record> records) {
  json list = json::array();
  for (Record& record : records) {
    json& object = list.emplace_back();
    for (const Column& column : record.columns()) {
      const auto store = [&]<typename T>(const T& value) {
        if constexpr (!std::is_same_v<T, std::monostate>)
          object[std::string(column.name())] = value;
      };
      std::visit(store, column.Get().content());
    }
  }
  return list;
}

}  // namespace scoopwell::server
