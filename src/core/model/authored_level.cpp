/*
 * Turns hand-written level text into a level by rewriting its shorthands in a JSON tree and
 * handing the result to the ordinary level reader. The level is then written out again and
 * compared with the expanded tree to find keys the reader ignored. Helpers report trouble by
 * throwing, and `ReadAuthoredLevel` turns that into a problem text.
 */
#include "core/model/authored_level.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/game_globals.h"
#include "core/model/level_text.h"
#include "platform/base/log.h"

namespace scoopwell {
namespace {

using nlohmann::json;

// The coordinates of a path's points lie five deep.
constexpr int kDeepest = 8;

json Parse(std::string_view text) {
  const auto limitDepth = [](int depth, json::parse_event_t, json&) {
    if (depth > kDeepest) throw std::runtime_error("nested too deeply");
    return true;
  };
  // Comments are allowed in the text. An exception from the depth callback passes through the
  // parser to `ReadAuthoredLevel`.
  return json::parse(text, limitDepth, /*allow_exceptions=*/true, /*ignore_comments=*/true);
}

template <NamedEnum E>
void ExpandName(json& record, const char* key) {
  // `contains` comes first because indexing a missing key would insert it. Numbers are left alone,
  // so plain level texts pass through.
  if (!record.contains(key) || !record[key].is_string()) return;
  const std::optional<E> value = FromName<E>(record[key].get<std::string>());
  if (!value) throw std::runtime_error(fmt::format("{} is no {}", record[key].dump(), key));
  record[key] = static_cast<int>(*value);
}

void ExpandPoint(json& point) {
  // [3, 4] becomes {"x": 3, "y": 4}; any other shape is left for the level reader to judge.
  if (point.is_array() && point.size() == 2) point = {{"x", point[0]}, {"y", point[1]}};
}

void ExpandPoint(json& record, const char* key) {
  if (record.contains(key)) ExpandPoint(record[key]);
}

// The drawing has the top row first, and the stored flags the bottom one.
void ExpandSand(json& level) {
  if (!level.contains("sand")) return;
  const auto rows = level["sand"].get<std::vector<std::string>>();
  if (std::ssize(rows) < GameGlobals::soilRows) {
    throw std::runtime_error(fmt::format("the sand needs {} rows", GameGlobals::soilRows));
  }
  json cells = json::array();
  for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
    if (std::ssize(*row) != GameGlobals::soilColumns || row->find_first_not_of("#.") != row->npos) {
      throw std::runtime_error(
          fmt::format("the sand row \"{}\" is not {} of # and .", *row, GameGlobals::soilColumns));
    }
    for (const char cell : *row) cells.push_back(cell == '#');
  }
  // The shorthand has to go, since `RefuseUnknownKeys` rejects keys that the writer doesn't write
  // back.
  level.erase("sand");
  level["soilItems"] = cells;
  // Rows beyond the standard number count as extra: two more than `soilRows` give 2.
  level["extraRows"] = std::ssize(rows) - GameGlobals::soilRows;
}

void ExpandBall(json& ball) {
  ExpandName<BallColor>(ball, "ballColor");
  ExpandName<BallColor>(ball, "basketColor");
  ExpandName<BasketType>(ball, "basketType");
  ExpandPoint(ball, "startPos");
  ExpandPoint(ball, "basketPos");
}

void ExpandObstacle(json& obstacle) {
  ExpandName<ObstacleType>(obstacle, "type");
  ExpandName<WaterType>(obstacle, "waterType");
  ExpandPoint(obstacle, "pos");
  if (obstacle.contains("path")) {
    for (json& point : obstacle["path"]) ExpandPoint(point);
  }
}

json Expand(std::string_view text) {
  json level = Parse(text);
  ExpandSand(level);
  ExpandName<LevelType>(level, "levelType");
  if (level.contains("ballItems")) {
    for (json& ball : level["ballItems"]) ExpandBall(ball);
  }
  if (level.contains("obstacles")) {
    for (json& obstacle : level["obstacles"]) ExpandObstacle(obstacle);
  }
  return level;
}

// Whatever the writer does not write back, the reader has passed over.
void RefuseUnknownKeys(const json& authored, const json& written) {
  // Compares structure and keys, not values, so a value the reader changed is accepted.
  if (authored.is_object()) {
    for (const auto& [key, value] : authored.items()) {
      if (!written.contains(key)) throw std::runtime_error(fmt::format("unknown key \"{}\"", key));
      RefuseUnknownKeys(value, written[key]);
    }
  } else if (authored.is_array()) {
    // `at` throws if the written list is shorter, so entries dropped by the reader are also
    // reported as a problem.
    for (std::size_t i = 0; i < authored.size(); ++i) RefuseUnknownKeys(authored[i], written.at(i));
  }
}

}  // namespace

AuthoredLevel ReadAuthoredLevel(std::string_view text) {
  try {
    const json expanded = Expand(text);
    AuthoredLevel read;
    read.level = ReadLevelText(expanded.dump(), &read.problem);
    // Compares with the expanded tree, not the original text, because the shorthands have no
    // counterpart in what is written. A failure here discards the level already read.
    if (read.level) RefuseUnknownKeys(expanded, json::parse(WriteLevelText(*read.level)));
    return read;
  } catch (const std::exception& error) {
    return {.problem = error.what()};
  }
}

std::string ToLevelText(std::string_view text) {
  const AuthoredLevel read = ReadAuthoredLevel(text);
  if (read.level) return WriteLevelText(*read.level);
  // The text is passed on unchanged, so a caller learns of the failure only through the log.
  LogWarning("Not an authored level: {}", read.problem);
  return std::string(text);
}

}  // namespace scoopwell
