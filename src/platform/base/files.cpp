/*
 * Reads, replaces and probes files through C streams and POSIX calls, reporting failure in the
 * return value. `ReadFile` gives all the bytes or nothing. `ReplaceFile` prepares the new content
 * in a neighbouring file and swaps it in as its last step.
 */
#include "platform/base/files.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/base/log.h"

namespace scoopwell {

// True for a folder too, as only the existence of the path is asked.
bool FileExists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> ReadFile(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (!file) return std::nullopt;
  std::string bytes;
  char block[1 << 14];
  // A count of 0 means the end or an error alike; `ferror` tells them apart, and has to be asked
  // before the stream is closed.
  while (const std::size_t count = std::fread(block, 1, sizeof block, file)) {
    bytes.append(block, count);
  }
  const bool failed = std::ferror(file);
  std::fclose(file);
  if (failed) return std::nullopt;
  return bytes;
}

bool ReplaceFile(const std::string& path, std::string_view bytes) {
  // In the same folder as `path`, so that the rename stays within one file system.
  const std::string temporary = path + ".new";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return false;
  // `fflush` hands the bytes to the system and `fsync` to the disk, both before the rename lets
  // the new file take the old one's place.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                       std::fflush(file) == 0 && fsync(fileno(file)) == 0;
  // Closed in a statement of its own, so that a failed write doesn't skip it.
  const bool closed = std::fclose(file) == 0;
  if (written && closed && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
  std::remove(temporary.c_str());
  return false;
}

TemporaryFolder::TemporaryFolder()
    : path_(std::filesystem::temp_directory_path() / "scoopwell-XXXXXX") {
  // `mkdtemp` writes the chosen letters over the X's in place, so from here on `path_` is the real
  // name.
  if (!mkdtemp(path_.data())) Fatal("Could not make the folder " + path_);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code error;
  // With an error code, a failed removal doesn't throw out of the destructor.
  std::filesystem::remove_all(path_, error);
}

}  // namespace scoopwell
