/*
 * Passes the contents of files to callbacks, so that an exception from parsing or using them comes
 * out with the file's path in front. Require and RequireKnownKeys throw errors without a path, and
 * rely on running inside such a callback to get one.
 */
#include "pack/content_file.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/base/files.h"

namespace scoopwell::pack {

namespace fs = std::filesystem;

ContentError::ContentError(const fs::path& file, std::string_view reason)
    : std::runtime_error(fmt::format("{}: {}", file.string(), reason)) {}

void WithText(const fs::path& file, const std::function<void(const std::string&)>& use) {
  const std::optional<std::string> text = ReadFile(file);
  if (!text) throw ContentError(file, "can't be read");
  try {
    use(*text);
  } catch (const std::exception& error) {
    throw ContentError(file, error.what());
  }
}

void WithJson(const fs::path& file, const std::function<void(const nlohmann::json&)>& use) {
  // Parsing happens inside the callback, so that a syntax error is caught and given the path too.
  WithText(file, [&](const std::string& text) {
    use(nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true));
  });
}

void Require(bool condition, const std::string& reason) {
  if (!condition) throw std::runtime_error(reason);
}

// Refuses misspelt keys but not missing ones: an empty object passes, and the caller finds the gap
// when it looks the key up.
void RequireKnownKeys(const nlohmann::json& object, std::initializer_list<std::string_view> keys) {
  Require(object.is_object(), "an object was expected");
  for (const auto& member : object.items()) {
    Require(std::ranges::count(keys, member.key()),
            fmt::format("unknown key \"{}\"", member.key()));
  }
}

std::vector<fs::path> EntriesOf(const fs::path& folder) {
  std::vector<fs::path> entries;
  std::error_code error;
  // A folder that can't be opened sets `error` and gives an empty loop, so the check comes after
  // it.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    // Editors leave hidden files and backups about.
    const std::string name = entry.path().filename();
    if (!name.starts_with('.') && !name.ends_with('~')) entries.push_back(entry.path());
  }
  if (error) throw ContentError(folder, error.message());
  // The order of a directory's entries is unspecified; sorting makes it repeatable.
  std::ranges::sort(entries);
  return entries;
}

}  // namespace scoopwell::pack
