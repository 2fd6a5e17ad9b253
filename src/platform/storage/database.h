// A connection to one SQLite file. Values are always bound to the "?" of a statement, never written
// into its text. A statement that fails is logged and answers false, or no rows.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/storage/record.h"

struct sqlite3;
struct sqlite3_stmt;

namespace scoopwell {

class Database {
 public:
  // In place of a path: a database that goes with its connection.
  static constexpr const char* kInMemory = ":memory:";

  // Creates a file that is missing. When it can't be opened, every statement fails.
  explicit Database(const std::string& path);
  ~Database();
  Database(const Database&) = delete;
  Database& operator=(const Database&) = delete;

  // For a file that is written during play. Commits go to a write-ahead log and don't wait for the
  // disk: they survive the end of the process at once, and a power cut loses at most the last few.
  bool UseQuickCommits();
  // Makes the tables of another file readable as `schema`.Table.
  bool Attach(const std::string& path, std::string_view schema);

  template <typename... Values>
  bool Execute(std::string_view sql, const Values&... values) {
    return Run(sql, {values...}, nullptr);
  }
  // Any number of statements without parameters.
  bool ExecuteScript(const std::string& sql);

  // Members without a column in the result keep their defaults.
  template <typename Record, typename... Values>
  std::vector<Record> Query(std::string_view sql, const Values&... values) {
    std::vector<Record> records;
    const auto read = [&](const Row& row) { row.Fill(records.emplace_back().columns()); };
    if (!Run(sql, {values...}, read)) records.clear();
    return records;
  }

  template <typename Record, typename... Values>
  std::optional<Record> QueryFirst(std::string_view sql, const Values&... values) {
    std::vector<Record> records = Query<Record>(sql, values...);
    if (records.empty()) return std::nullopt;
    return std::move(records.front());
  }

  // The first column of the first row; none without a row, or for NULL.
  template <typename T, typename... Values>
  std::optional<T> QueryValue(std::string_view sql, const Values&... values) {
    std::optional<T> value;
    Run(sql, {values...}, [&](const Row& row) {
      if (row.number() == 0 && !row.IsNull(0)) value = row[0].template As<T>();
    });
    return value;
  }

  template <typename Record>
  bool Insert(Record record) {
    return InsertColumns("INSERT", Record::kTable, record.columns());
  }
  template <typename Record>
  bool InsertOrReplace(Record record) {
    return InsertColumns("INSERT OR REPLACE", Record::kTable, record.columns());
  }

  // Keeps all of `work` or none: none when it answers false or any statement in it fails.
  // Transactions can be nested.
  bool Transaction(const std::function<bool()>& work);

  // Whether a write to any database has failed because the disk is full or the file can't be
  // written. It holds for the rest of the run: what a later write stores may lack what that one
  // lost.
  static bool WritesFailing() { return writesFailing_; }
  // For a file written without SQLite.
  static void NoteFailedWrite() { writesFailing_ = true; }
  // For a new start of the game in the same process.
  static void ForgetFailedWrites() { writesFailing_ = false; }

  // The reason for the most recent failure.
  const std::string& lastError() const { return lastError_; }

  // Whether the file is there but is no sound database with that table. A file that is merely
  // locked or unreadable is not damaged. Reads every page.
  static bool IsDamaged(const std::string& path, std::string_view table);
  // Renames a file, and its logs, to the first free "<path>.damaged-N".
  static bool SetAside(const std::string& path);
  // Deletes the logs beside a file, which would corrupt another database that took its name.
  static void RemoveLogs(const std::string& path);

 private:
  // The row that a statement stands on.
  class Row {
   public:
    Row(sqlite3_stmt* statement, int number) : statement_(statement), number_(number) {}
    int number() const { return number_; }
    bool IsNull(int column) const;
    SqlValue operator[](int column) const;
    void Fill(const Columns& columns) const;

   private:
    sqlite3_stmt* statement_;
    int number_;
  };

  bool Run(std::string_view sql, const std::vector<SqlValue>& values,
           const std::function<void(const Row&)>& read);
  bool InsertColumns(std::string_view verb, std::string_view table, const Columns& columns);
  sqlite3_stmt* Prepare(std::string_view sql);
  // Logs the failure and answers false.
  bool Fail();
  bool Fail(std::string reason);

  sqlite3* connection_ = nullptr;
  std::map<std::string, sqlite3_stmt*, std::less<>> prepared_;
  std::string lastError_;
  int failures_ = 0;
  bool sawDamage_ = false;
  static inline bool writesFailing_ = false;
};

}  // namespace scoopwell
