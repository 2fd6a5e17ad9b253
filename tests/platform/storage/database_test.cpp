/*
 * Exercises the database wrapper with a small record type, mostly in memory. Records go in and
 * come back through the column list that the type provides, and failures show as return values,
 * log lines or a flag for lost writes. Transactions are checked for rolling back as a whole, also
 * when nested. The last test writes a real file and damages it in several ways.
 */
#include "platform/storage/database.h"

#include <gmock/gmock.h>

#include "platform/base/files.h"
#include "platform/base/log.h"

namespace scoopwell {
namespace {

struct Pet {
  static constexpr std::string_view kTable = "Pet";
  Columns columns() { return {{"id", id}, {"NAME", name}, {"weight", weight}}; }
  bool operator==(const Pet&) const = default;

  int id = 0;
  std::string name;
  float weight = 0;
};

// The columns stand in another order than in Pet::columns(), and "name" differs in case, so the
// records only survive if columns are matched by name without regard to case.
constexpr const char* kSchema = "CREATE TABLE Pet (weight REAL, name TEXT, id INTEGER PRIMARY KEY)";

class DatabaseTest : public testing::Test {
 protected:
  DatabaseTest() { database.ExecuteScript(kSchema); }
  std::vector<Pet> Pets() { return database.Query<Pet>("SELECT * FROM Pet ORDER BY id"); }

  Database database{Database::kInMemory};
  LogCapture log;
};

TEST_F(DatabaseTest, RecordsComeBackByColumnNameWithTheirTextUntouched) {
  const Pet hostile{1, "'); DROP TABLE Pet; -- 猫", 0.1f};
  database.Insert(hostile);
  database.Execute("INSERT INTO Pet (id) VALUES (?)", 2);
  // The second row holds NULL for name and weight, which leaves those fields at their defaults.
  EXPECT_THAT(Pets(), testing::ElementsAre(hostile, Pet{.id = 2}));
  EXPECT_EQ(database.QueryValue<std::string>("SELECT name FROM Pet WHERE id = 2"), std::nullopt);
  EXPECT_EQ(database.QueryValue<std::string>("SELECT ?", std::string_view()), "");
}

TEST_F(DatabaseTest, AFailureIsAnAnswerAndOneLogLine) {
  database.Insert(Pet{.id = 1});
  EXPECT_FALSE(database.Insert(Pet{.id = 1}));
  // The placeholder gets no value. Running it anyway would compare with NULL and pass as a success
  // that deletes nothing.
  EXPECT_FALSE(database.Execute("DELETE FROM Pet WHERE id = ?"));
  EXPECT_TRUE(database.Query<Pet>("SELECT * FROM Nothing").empty());
  EXPECT_EQ(log.Count("MySQL error: "), 3);
  EXPECT_TRUE(database.Insert(Pet{.id = 2}));
  EXPECT_FALSE(Database("/no/such/folder.db").Execute("SELECT 1"));
}

TEST_F(DatabaseTest, ATransactionKeepsAllOrNothing) {
  // The callback returns true although its second insert broke the primary key, so the transaction
  // itself has to notice the failure and undo the first insert.
  EXPECT_FALSE(database.Transaction([&] {
    database.Insert(Pet{.id = 1});
    database.Insert(Pet{.id = 1});
    return true;
  }));
  EXPECT_TRUE(database.Transaction([&] {
    // The insert succeeds, so the callback returns false and asks for a rollback. That undoes pet
    // 2 alone; the outer transaction goes on and commits pet 3.
    database.Transaction([&] { return !database.Insert(Pet{.id = 2}); });
    return database.Insert(Pet{.id = 3});
  }));
  EXPECT_THAT(Pets(), testing::ElementsAre(Pet{.id = 3}));
}

// A database that may grow no further stands in for a full disk.
TEST_F(DatabaseTest, AFullDiskIsToldApartFromAFaultyStatementAndKeepsWhatWasStored) {
  // The flag is static and outlives this database, so it is cleared here and again at the end to
  // keep the tests apart.
  Database::ForgetFailedWrites();
  database.Insert(Pet{.id = 1, .name = "kept"});
  EXPECT_FALSE(database.Insert(Pet{.id = 1}));
  EXPECT_FALSE(Database::WritesFailing());

  const auto pages = database.QueryValue<int>("PRAGMA page_count");
  // Caps the file at its present size. Four texts of 64 KiB then cannot fit, while an update
  // within existing pages still can.
  ASSERT_TRUE(database.ExecuteScript(fmt::format("PRAGMA max_page_count = {}", *pages)));
  const std::string heavy(64 * 1024, 'x');
  EXPECT_FALSE(database.Transaction([&] {
    for (int id = 2; id < 6; ++id) database.Insert(Pet{.id = id, .name = heavy});
    return true;
  }));
  EXPECT_TRUE(Database::WritesFailing());
  EXPECT_THAT(Pets(), testing::ElementsAre(Pet{.id = 1, .name = "kept"}));
  // Later writes that fit don't hide that one was lost.
  EXPECT_TRUE(database.Execute("UPDATE Pet SET weight = 2"));
  EXPECT_TRUE(Database::WritesFailing());
  Database::ForgetFailedWrites();
}

TEST_F(DatabaseTest, TellsADamagedFileFromASoundOrMissingOne) {
  const TemporaryFolder folder;
  const std::string path = folder.PathOf("pets.db");
  EXPECT_FALSE(Database::IsDamaged(path, "Pet"));
  for (int id = 0; id < 200; ++id) database.Insert(Pet{id, std::string(100, 'x')});
  database.Execute("VACUUM INTO ?", path);
  EXPECT_FALSE(Database::IsDamaged(path, "Pet"));

  const std::string sound = *ReadFile(path);
  const std::size_t half = sound.size() / 2;
  // In order: an empty file, one that is no database, one cut in half, and one with its second
  // half overwritten. The last two keep a sound header, so looking at the header alone would miss
  // them.
  for (const std::string& bytes : {std::string(), std::string(500, 'x'), sound.substr(0, half),
                                   sound.substr(0, half) + std::string(half, '\xff')}) {
    ReplaceFile(path, bytes);
    EXPECT_TRUE(Database::IsDamaged(path, "Pet")) << bytes.size() << " bytes";
  }
}

}  // namespace
}  // namespace scoopwell
