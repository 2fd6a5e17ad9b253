/*
 * Wraps one SQLite connection. `Execute`, the queries and the inserts all end in `Run`, which
 * takes a statement from the cache in `Prepare`, binds the values, steps through the rows and
 * resets the statement for its next use. Failures go through `Fail`, which counts them, and
 * `Transaction` compares that count to notice a failed statement whose result was ignored. `Fail`
 * also notes signs of damage for `IsDamaged`, and failed writes in a flag that all databases
 * share.
 */
#include "platform/storage/database.h"

#include <sqlite3.h>

#include <cstdio>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace scoopwell {
namespace {

// How long a statement waits for another connection to finish writing.
constexpr int kBusyMilliseconds = 2000;
constexpr const char* kLogSuffixes[] = {"-wal", "-shm", "-journal"};

// Picks the bind call by the type a value holds. Text is bound as SQLITE_STATIC, so SQLite keeps
// only the pointer and the viewed text must live until `Run` has cleared the bindings.
struct Binder {
  int operator()(std::monostate) const { return sqlite3_bind_null(statement, index); }
  int operator()(std::int64_t value) const { return sqlite3_bind_int64(statement, index, value); }
  int operator()(double value) const { return sqlite3_bind_double(statement, index, value); }
  int operator()(std::string_view text) const {
    // An empty view may point nowhere, which SQLite would take for NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(),
                               SQLITE_STATIC, SQLITE_UTF8);
  }

  sqlite3_stmt* statement;
  int index;
};

// The failures that mean the data folder takes nothing more, rather than a fault of the statement.
bool CannotWrite(int code) {
  // The low byte of an extended result code is its primary code: SQLITE_IOERR_WRITE is 778, and
  // 778 & 0xff is 10, SQLITE_IOERR.
  switch (code & 0xff) {
    case SQLITE_FULL:
    case SQLITE_READONLY:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
      return true;
    default:
      return false;
  }
}

// Ignores ASCII case. The sizes are compared first because the views need not end in a null and a
// bare prefix must not match.
bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && sqlite3_strnicmp(a.data(), b.data(), a.size()) == 0;
}

}  // namespace

Database::Database(const std::string& path) {
  if (sqlite3_open(path.c_str(), &connection_) == SQLITE_OK) {
    sqlite3_busy_timeout(connection_, kBusyMilliseconds);
    return;
  }
  // A failed open normally still yields a connection, which holds the message and must be closed,
  // in that order. The null pointer then tells `Prepare` and `Fail` that nothing is open.
  Fail(fmt::format("{}: {}", sqlite3_errmsg(connection_), path));
  sqlite3_close(connection_);
  connection_ = nullptr;
}

Database::~Database() {
  // Statements go first: sqlite3_close refuses to close a connection that still has any.
  for (const auto& [sql, statement] : prepared_) sqlite3_finalize(statement);
  sqlite3_close(connection_);
}

bool Database::UseQuickCommits() {
  return ExecuteScript("PRAGMA synchronous = NORMAL; PRAGMA journal_mode = WAL");
}

bool Database::Attach(const std::string& path, std::string_view schema) {
  return Execute("ATTACH DATABASE ? AS ?", path, schema);
}

bool Database::ExecuteScript(const std::string& sql) {
  return sqlite3_exec(connection_, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK || Fail();
}

bool Database::Transaction(const std::function<bool()>& work) {
  if (!connection_) return Fail();
  // Autocommit is on only outside a transaction, so this tells whether the savepoint below starts
  // one or nests in one. Nested savepoints can share a name because SQLite takes the most recent
  // match.
  const bool outermost = sqlite3_get_autocommit(connection_);
  const int failuresBefore = failures_;
  if (!Execute("SAVEPOINT work")) return false;
  // If the count was 2 before and is 3 now, the work is undone even though it answered true. A
  // statement that fails in a nested transaction therefore undoes the outer ones too. For the
  // outermost savepoint, RELEASE is the commit.
  if (work() && failures_ == failuresBefore && Execute("RELEASE work")) return true;
  // Some failures, such as a full disk, have rolled back already.
  if (!sqlite3_get_autocommit(connection_)) {
    // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE has to remove it;
    // the enclosing transaction then goes on.
    ExecuteScript(outermost ? "ROLLBACK" : "ROLLBACK TO work; RELEASE work");
  }
  return false;
}

bool Database::IsDamaged(const std::string& path, std::string_view table) {
  if (!FileExists(path)) return false;
  Database file(path);
  const auto verdict = file.QueryValue<std::string>("PRAGMA quick_check(1)");
  const auto tables = file.QueryValue<int>(
      "SELECT COUNT(*) FROM sqlite_master WHERE type = 'table' AND name = ?", table);
  // A query that fails, say on a locked file, gives no value: the verdict then counts as "ok" and
  // an empty `tables` does not equal 0. A file of zero bytes passes the check but has 0 tables, so
  // it counts as damaged.
  return file.sawDamage_ || verdict.value_or("ok") != "ok" || tables == 0;
}

bool Database::SetAside(const std::string& path) {
  std::string aside;
  // The empty name forces the first pass. If ".damaged-1" exists, the second pass tries
  // ".damaged-2", so an earlier copy is not replaced.
  for (int number = 1; aside.empty() || FileExists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", path, number);
  }
  if (std::rename(path.c_str(), aside.c_str()) != 0) {
    LogError("{} is damaged and could not be set aside", path);
    return false;
  }
  for (const char* suffix : kLogSuffixes) {
    // The logs take the same new name to stay with their file. Any of them may be missing, so the
    // results are ignored.
    std::rename((path + suffix).c_str(), (aside + suffix).c_str());
  }
  LogError("{} is damaged and was set aside as {}", path, aside);
  return true;
}

void Database::RemoveLogs(const std::string& path) {
  for (const char* suffix : kLogSuffixes) std::remove((path + suffix).c_str());
}

bool Database::Row::IsNull(int column) const {
  return sqlite3_column_type(statement_, column) == SQLITE_NULL;
}

SqlValue Database::Row::operator[](int column) const {
  switch (sqlite3_column_type(statement_, column)) {
    case SQLITE_NULL:
      return {};
    case SQLITE_INTEGER:
      return sqlite3_column_int64(statement_, column);
    case SQLITE_FLOAT:
      return sqlite3_column_double(statement_, column);
    // Blobs are read as text too. The view points into SQLite's memory and lasts only until the
    // next step or reset, so a reader must copy what it keeps.
    default:
      const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement_, column));
      return std::string_view(bytes, sqlite3_column_bytes(statement_, column));
  }
}

// Matches by name, so the order of the selected columns doesn't matter and those without a member
// are passed over.
void Database::Row::Fill(const Columns& columns) const {
  for (int i = 0; i < sqlite3_column_count(statement_); ++i) {
    const std::string_view name = sqlite3_column_name(statement_, i);
    for (const Column& column : columns) {
      if (SameName(column.name(), name)) column.Set((*this)[i]);
    }
  }
}

bool Database::Run(std::string_view sql, const std::vector<SqlValue>& values,
                   const std::function<void(const Row&)>& read) {
  sqlite3_stmt* statement = Prepare(sql);
  if (!statement) return Fail();
  // SQLite would read a parameter without a value as NULL, so a wrong count is made a failure
  // before anything runs.
  if (sqlite3_bind_parameter_count(statement) != std::ssize(values)) {
    return Fail(fmt::format("{} values for {}", values.size(), sql));
  }

  int status = SQLITE_OK;
  for (int i = 0; i < std::ssize(values) && status == SQLITE_OK; ++i) {
    // SQLite numbers parameters from 1, so values[0] goes to index 1. A failed bind ends the loop
    // and its status skips the stepping below.
    status = std::visit(Binder{statement, i + 1}, values[i].content());
  }
  if (status == SQLITE_OK) {
    for (int row = 0; (status = sqlite3_step(statement)) == SQLITE_ROW; ++row) {
      if (read) read(Row(statement, row));
    }
  }
  const bool succeeded = status == SQLITE_DONE || Fail();
  // The statement stays in the cache, and SQLite rejects new bindings until it is reset. Clearing
  // them drops the pointers into the caller's text.
  sqlite3_reset(statement);
  sqlite3_clear_bindings(statement);
  return succeeded;
}

bool Database::InsertColumns(std::string_view verb, std::string_view table,
                             const Columns& columns) {
  std::string names;
  std::string marks;
  std::vector<SqlValue> values;
  // Columns "key" and "value" give the marks "?, ?". `values` is empty only for the first column,
  // which gets no comma, so the push must come last.
  for (const Column& column : columns) {
    names += fmt::format("{}\"{}\"", values.empty() ? "" : ", ", column.name());
    marks += values.empty() ? "?" : ", ?";
    values.push_back(column.Get());
  }
  return Run(fmt::format("{} INTO {} ({}) VALUES ({})", verb, table, names, marks), values,
             nullptr);
}

// Caches by the exact text, for the life of the connection. A text that doesn't compile is not
// kept, so it is tried afresh next time, when its table may exist.
sqlite3_stmt* Database::Prepare(std::string_view sql) {
  if (const auto found = prepared_.find(sql); found != prepared_.end()) return found->second;
  sqlite3_stmt* statement = nullptr;
  if (connection_) sqlite3_prepare_v2(connection_, sql.data(), sql.size(), &statement, nullptr);
  if (statement) prepared_.emplace(sql, statement);
  return statement;
}

bool Database::Fail() {
  if (!connection_) return Fail("the database is not open");
  const int code = sqlite3_errcode(connection_);
  sawDamage_ |= code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
  writesFailing_ |= CannotWrite(code);
  return Fail(sqlite3_errmsg(connection_));
}

bool Database::Fail(std::string reason) {
  ++failures_;
  lastError_ = std::move(reason);
  LogError("MySQL error: {}", lastError_);
  return false;
}

}  // namespace scoopwell
