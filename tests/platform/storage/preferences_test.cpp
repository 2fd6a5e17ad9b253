/*
 * Checks that preferences survive what can happen between two runs: a normal end, a damaged file
 * and a kill. Values are set in memory and reach the file on a save or when the object is
 * destroyed, so the tests open a second object on the same path to see what was stored. The kill
 * test forks a child that saves without pause, and compares the store with the last save the child
 * reported.
 */
#include "platform/storage/preferences.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/base/files.h"

namespace scoopwell {
namespace {

class PreferencesTest : public testing::Test {
 protected:
  TemporaryFolder folder;
  const std::string path = folder.PathOf("preferences.db");
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossRuns) {
  {
    Preferences preferences(path);
    preferences.SetInt("old", 1);
    preferences.Save();
    // Comes after a save, so "old" has to vanish from the file and not just from memory. The
    // values set below are stored by the destructor.
    preferences.DeleteAll();
    preferences.SetInt("int", -7);
    preferences.SetFloat("float", 2);
    preferences.SetString("text", "12");
  }
  const Preferences preferences(path);
  EXPECT_EQ(preferences.GetInt("int"), -7);
  EXPECT_EQ(preferences.GetFloat("float"), 2);
  EXPECT_EQ(preferences.GetString("text"), "12");
  // The text "12" is not converted to a number; asking for the wrong type gives the fallback.
  EXPECT_EQ(preferences.GetInt("text", 5), 5);
  EXPECT_FALSE(preferences.HasKey("old"));
}

TEST_F(PreferencesTest, SavingWritesNothingWhenNothingChanged) {
  Preferences preferences(path);
  preferences.SetInt("coins", 3);
  preferences.Save();
  // A commit appends to this write-ahead log, so unchanged bytes mean that nothing was written.
  // The object stays open because closing the last connection would normally remove the log.
  const std::string log = ReadFile(path + "-wal").value();
  preferences.SetInt("coins", 3);
  preferences.DeleteKey("absent");
  preferences.Save();
  EXPECT_EQ(ReadFile(path + "-wal"), log);
}

TEST_F(PreferencesTest, EveryDamagedStoreIsKeptAndAFreshOneWorks) {
  const LogCapture log;
  for (const int round : {1, 2}) {
    const std::string rubbish(300 * round, 'x');
    ReplaceFile(path, rubbish);
    Preferences(path).SetInt("round", round);
    EXPECT_EQ(Preferences(path).GetInt("round"), round);
    EXPECT_EQ(ReadFile(fmt::format("{}.damaged-{}", path, round)), rubbish);
  }
  EXPECT_EQ(log.Count("set aside"), 2);
}

// Spans many pages, so that a kill often lands inside a commit.
std::string ReceiptFor(int bought) { return std::string(40'000, 'a' + bought % 26); }

// Trades coins for goods until killed, and tells `pipe` of every saved trade.
[[noreturn]] void TradeForever(const std::string& path, int pipe) {
  Preferences preferences(path);
  for (int bought = preferences.GetInt("bought") + 1;; ++bought) {
    preferences.SetInt("bought", bought);
    preferences.SetString("receipt", ReceiptFor(bought));
    preferences.SetInt("spent", 10 * bought);
    preferences.Save();
    // Reported only after the save, so a number the parent reads is already stored.
    if (write(pipe, &bought, sizeof bought) < 0) _exit(1);
  }
}

TEST_F(PreferencesTest, AKillInMidWriteLosesNoSavedFrameAndTearsNone) {
  for (int round = 0; round < 25; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) TradeForever(path, ends[1]);
    // The parent must give up its own write end, or the reading loop below would wait forever once
    // the child is dead.
    close(ends[1]);
    int saved = 0;
    // Waits for the first report, so at least one trade is saved before the kill.
    EXPECT_GT(read(ends[0], &saved, sizeof saved), 0);
    usleep(97 * round);  // Only moves the kill about within the child's loop.
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    while (read(ends[0], &saved, sizeof saved) > 0) continue;
    close(ends[0]);

    const Preferences preferences(path);
    const int bought = preferences.GetInt("bought");
    // May be greater, as the kill can fall between a save and its report: 7 reported, 8 stored.
    // The other two values must then belong to trade 8 as well.
    EXPECT_GE(bought, saved);
    EXPECT_EQ(preferences.GetInt("spent"), 10 * bought);
    // Compared inside EXPECT_TRUE so that a failure does not print two texts of 40,000 characters.
    EXPECT_TRUE(preferences.GetString("receipt") == ReceiptFor(bought));
  }
}

}  // namespace
}  // namespace scoopwell
