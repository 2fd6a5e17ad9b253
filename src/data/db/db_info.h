// A database file that comes with the package and is used from a copy in the data folder.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace scoopwell {

class Database;

inline constexpr std::string_view kContentFileName = "ScoopWell2-LocalDB.db";
inline constexpr std::string_view kPlayerFileName = "ScoopWell2-PlayerDB.db";
inline constexpr std::string_view kLeaderboardFileName = "LeaderboardDB-001.db";

class DBInfo {
 public:
  // Works on a fresh copy before that takes the place of the file; false abandons the copy.
  using Prepare = std::function<bool(Database& copy)>;

  // A copy that is damaged, or lacks `mainTable`, is set aside here.
  DBInfo(std::string_view filename, std::string_view mainTable);
  ~DBInfo();

  // Copies the packaged file when there is no copy, or over it. The data folder holds the old file
  // or the whole new one at every moment. False when a copy was due and failed.
  bool CopyToPersistent(bool replaceExisting, const Prepare& prepare = nullptr);
  // Without a copy the connection is to an empty database in memory, so that nothing is left
  // behind and the next start copies again.
  void Open();

  // Only after `Open`.
  Database& connection() const { return *connection_; }
  // What `Open` connects to.
  std::string openPath() const;

  const std::string filename;
  const std::string streamingPath;
  const std::string persistentPath;
  // This run copied the packaged file, or tried to.
  bool isNew = false;

 private:
  // Answers what went wrong.
  std::optional<std::string> Install(std::string_view bytes, const Prepare& prepare) const;

  std::unique_ptr<Database> connection_;
};

}  // namespace scoopwell
