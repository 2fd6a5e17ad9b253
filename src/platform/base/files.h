// Whole files at a time.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace scoopwell {

bool FileExists(const std::string& path);
std::optional<std::string> ReadFile(const std::string& path);

// Writes under a temporary name and renames, so that whatever happens, `path` holds either all of
// the old bytes or all of the new.
bool ReplaceFile(const std::string& path, std::string_view bytes);

// A new, empty folder that goes, with everything in it, when this object does.
class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string PathOf(std::string_view name) const { return path_ + '/' + std::string(name); }

 private:
  std::string path_;
};

}  // namespace scoopwell
