/*
 * Turns packaged names into paths under one folder beside the program's own, and remembers which
 * things were reported missing. `Read` goes through `Find`, so both refuse the same names.
 */
#include "platform/base/package.h"

#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace scoopwell::package {
namespace {

namespace fs = std::filesystem;

std::set<std::string> missing;

const fs::path& Folder() {
  // Worked out once: a program at /opt/game/bin/game has its package in /opt/game/package.
  static const fs::path folder = [] {
    std::error_code error;
    return fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "package";
  }();
  return folder;
}

bool StaysInside(std::string_view name) {
  // A leading slash would make `Folder() / name` drop the folder, and a NUL would cut the path
  // short in system calls. Two dots are refused anywhere, even in "a..b".
  return !name.starts_with('/') && name.find("..") == name.npos && name.find('\0') == name.npos;
}

}  // namespace

std::optional<std::string> Find(std::string_view name) {
  std::error_code error;
  const fs::path path = Folder() / name;
  // The name is judged before the disk is touched. A folder counts as not found.
  if (!StaysInside(name) || !fs::is_regular_file(path, error)) return std::nullopt;
  return path.string();
}

std::optional<std::string> Read(std::string_view name) {
  const std::optional<std::string> path = Find(name);
  return path ? ReadFile(*path) : std::nullopt;
}

void ReportMissing(std::string_view kind, std::string_view name) {
  // `insert` returns the existing entry for a repeat, with `isNew` false, so the warning comes
  // once until `ForgetMissing`.
  const auto [entry, isNew] = missing.insert(fmt::format("{} {}", kind, name));
  if (isNew) LogWarning("Missing {}", *entry);
}

const std::set<std::string>& Missing() { return missing; }
void ForgetMissing() { missing.clear(); }

}  // namespace scoopwell::package
