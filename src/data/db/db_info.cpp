/*
 * Puts a packaged database into the data folder and connects to it there. The constructor first
 * sets a damaged copy aside, so that `CopyToPersistent` finds none and reads the packaged bytes,
 * which `Install` writes, prepares and moves into place. `Open` takes whatever file exists by
 * then, so any copying has to come before it.
 */
#include "data/db/db_info.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/base/device.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/package.h"
#include "platform/storage/database.h"

namespace scoopwell {

// `streamingPath` may fall back on the member `filename`, which therefore has to stay declared
// ahead of it.
DBInfo::DBInfo(std::string_view filename, std::string_view mainTable)
    : filename(filename),
      streamingPath(package::Find(filename).value_or(this->filename)),
      persistentPath(Device::Get().DataPath(filename)) {
  if (Database::IsDamaged(persistentPath, mainTable)) Database::SetAside(persistentPath);
}

DBInfo::~DBInfo() = default;

bool DBInfo::CopyToPersistent(bool replaceExisting, const Prepare& prepare) {
  if (!replaceExisting && FileExists(persistentPath)) {
    Log("{}: db was found in {}", filename, persistentPath);
    return true;
  }
  isNew = true;
  Log("{} was not in persistentPath, copy now!", filename);
  const std::optional<std::string> bytes = package::Read(filename);
  if (!bytes || bytes->empty()) {
    LogError("{}: Could not load DataBase from {}", filename, streamingPath);
    return false;
  }
  Log("{} db loaded", filename);
  Log("{}: bytes:{}", filename, bytes->size());
  if (const std::optional<std::string> problem = Install(*bytes, prepare)) {
    LogError("{}: Copy Fail with Exception {}", filename, *problem);
    return false;
  }
  Log("{}: copied from {} to {}", filename, streamingPath, persistentPath);
  return true;
}

void DBInfo::Open() {
  connection_ = std::make_unique<Database>(openPath());
  connection_->UseQuickCommits();
}

std::string DBInfo::openPath() const {
  return FileExists(persistentPath) ? persistentPath : Database::kInMemory;
}

std::optional<std::string> DBInfo::Install(std::string_view bytes, const Prepare& prepare) const {
  const std::string copyPath = persistentPath + ".copy";
  Database::RemoveLogs(copyPath);
  if (!ReplaceFile(copyPath, bytes)) {
    Database::NoteFailedWrite();
    return std::strerror(errno);
  }
  // The connection to the copy ends with this block, before the file is renamed.
  if (prepare) {
    Database copy(copyPath);
    if (!prepare(copy)) return copy.lastError();
  }
  // Logs left by the old file would be taken for those of the new one, which gets the same name.
  Database::RemoveLogs(persistentPath);
  if (std::rename(copyPath.c_str(), persistentPath.c_str()) != 0) return std::strerror(errno);
  return std::nullopt;
}

}  // namespace scoopwell
