/*
 * Reads the theme pack from its packaged JSON file. `Load` fetches the text and hands it to
 * `Parse`, which lays each entry over the defaults of a fresh `Theme`. Whatever is thrown on the
 * way is caught in `Parse`, so a caller gets the whole pack or none of it.
 */
#include "core/model/theme.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/base/log.h"
#include "platform/base/package.h"

namespace scoopwell {
namespace {

void ReadColor(const nlohmann::json& entry, const char* key, Color& color) {
  // Has to come before the lookup: `[]` on a const JSON object is undefined for an absent key.
  if (!entry.contains(key)) return;
  const std::optional<Color> parsed = Color::Parse(entry[key].get<std::string>());
  if (!parsed) throw std::invalid_argument(std::string(key) + " is not a colour");
  color = *parsed;
}

Theme ReadTheme(const nlohmann::json& entry) {
  Theme theme;
  // `value` falls back only when the key is absent. One of the wrong type throws, and a single bad
  // entry so rejects the pack.
  theme.isCold = entry.value("isCold", theme.isCold);
  theme.isConvex = entry.value("isConvex", theme.isConvex);
  theme.path = entry.value("path", theme.path);
  theme.illPath = entry.value("illPath", theme.illPath);
  ReadColor(entry, "sandColor", theme.sandColor);
  ReadColor(entry, "backgroundColor1", theme.backgroundColor1);
  ReadColor(entry, "backgroundColor2", theme.backgroundColor2);
  ReadColor(entry, "lightColor", theme.lightColor);
  ReadColor(entry, "frameColor", theme.frameColor);
  ReadColor(entry, "textColor", theme.textColor);
  ReadColor(entry, "buttonColor", theme.buttonColor);
  ReadColor(entry, "pathColor", theme.pathColor);
  ReadColor(entry, "fogColor", theme.fogColor);
  ReadColor(entry, "sagaSandColor", theme.sagaSandColor);
  return theme;
}

}  // namespace

std::optional<ThemePack> ThemePack::Load() {
  const std::optional<std::string> text = package::Read(kFile);
  return text ? Parse(*text) : std::nullopt;
}

std::optional<ThemePack> ThemePack::Parse(std::string_view json) {
  ThemePack pack;
  try {
    const nlohmann::json root = nlohmann::json::parse(json);
    pack.title = root.value("title", "");
    // `at` throws when the list is missing, which ends in the same place as malformed text.
    for (const nlohmann::json& entry : root.at("themeList")) {
      pack.themeList.push_back(ReadTheme(entry));
    }
  } catch (const std::exception& error) {
    LogError("The theme pack is damaged: {}", error.what());
    return std::nullopt;
  }
  // Reached by well-formed text with an empty list, so nothing is logged.
  if (pack.themeList.empty()) return std::nullopt;
  return pack;
}

}  // namespace scoopwell
