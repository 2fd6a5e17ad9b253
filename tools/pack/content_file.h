// Reading the text files under content/. Whatever is wrong with one is thrown as a
// `ContentError` that begins with its path.
#pragma once

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace scoopwell::pack {

struct ContentError : std::runtime_error {
  ContentError(const std::filesystem::path& file, std::string_view reason);
};

// Hands the file's text to `use`, and blames the file for whatever that throws.
void WithText(const std::filesystem::path& file,
              const std::function<void(const std::string&)>& use);
// The same for JSON, which may hold comments.
void WithJson(const std::filesystem::path& file,
              const std::function<void(const nlohmann::json&)>& use);

// Throws `reason` unless the condition holds.
void Require(bool condition, const std::string& reason);
void RequireKnownKeys(const nlohmann::json& object, std::initializer_list<std::string_view> keys);

// In the order of their names.
std::vector<std::filesystem::path> EntriesOf(const std::filesystem::path& folder);

}  // namespace scoopwell::pack
