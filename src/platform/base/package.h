// The read-only files that come with the game: pictures, shaders, sounds, fonts and databases.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace scoopwell::package {

// The full path of the packaged file `name`, such as "pictures/Logo.svg". Names can come from a
// server, so one that would lead out of the package finds nothing.
std::optional<std::string> Find(std::string_view name);
std::optional<std::string> Read(std::string_view name);

// Notes, and logs once, that something was asked for and nothing stands in for it. `kind` is
// "template", "picture", "sound" or "glyph".
void ReportMissing(std::string_view kind, std::string_view name);
// What has been reported, each as "kind name".
const std::set<std::string>& Missing();
void ForgetMissing();

}  // namespace scoopwell::package
