/*
 * Ranks a score among the stored players, picks the rows to show for a climb, and shifts the
 * stored scores as days pass. The player's own score is never written to the file; a place follows
 * from the number of stored scores above it. All queries share one connection, so SetupDB has to
 * run before they can find anything. Until then they fail against an empty in-memory database, and
 * callers fall back to defaults. IncrementFakeScores changes the rows for good, so later rankings
 * build on the moved scores.
 */
#include "data/leaderboard/leaderboard_db.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "core/math/number_formats.h"
#include "data/db/db_info.h"
#include "data/player_data.h"
#include "platform/base/chance.h"
#include "platform/base/log.h"
#include "platform/storage/database.h"

namespace scoopwell {
namespace {

constexpr int kRowsAboveNewPlace = 8;
constexpr int kRowsFromOldPlace = 3;
constexpr int kMostRows = 51;
constexpr int kUnknownPlace = 1'000'001;

// Below this score a crowd that is in no file ranks ahead too, so that early climbs are long.
constexpr int kEliteScore = 45'000;
constexpr float kLargestCrowd = 33'333;

// A day's change to one share of the players: those above a score move by less than `limit`.
struct Drift {
  // Players are split into this many shares by the remainder of their id.
  int shares;
  int above;
  int limit;
};

constexpr int kTopTen = 10;
constexpr int kTopTwo = 2;
constexpr int kRivals = 5;
constexpr int kRivalsGainPerDay = 500;

// Null while no file is open, which `connection` and `ClearPersistent` both test for.
std::unique_ptr<DBInfo> leaderboardDB;

// Empty when the query fails, which differs from 0, nobody ahead. Equal scores don't count as
// above.
std::optional<int> CountAbove(int score) {
  return LeaderboardDB::connection().QueryValue<int>("SELECT COUNT(*) FROM Player WHERE score > ?",
                                                     score);
}

// The crowd thins out steeply: at 0 it is 33,333, at 22,500 it is 33,333 / 1024, rounded to 33,
// and from 45,000 on it is 0.
int CrowdAhead(int score) {
  if (score >= kEliteScore) return 0;
  const float wayToGo = 1 - static_cast<float>(score) / kEliteScore;
  return static_cast<int>(std::lrint(kLargestCrowd * std::pow(wayToGo, 10.0f)));
}

std::vector<LeaderboardDB::Player> BestPlayers(int skipped, int count) {
  return LeaderboardDB::connection().Query<LeaderboardDB::Player>(
      "SELECT * FROM Player ORDER BY score DESC LIMIT ? OFFSET ?", count, skipped);
}

// SQLite's RANDOM() is signed and % keeps the sign, so a limit of 500 moves each chosen score by
// -499 to 499. MAX stops it at 0.
void Apply(Drift drift) {
  constexpr std::string_view kSql =
      "UPDATE Player SET score = MAX(0, score + RANDOM() % ?) WHERE id % ? = ? AND score > ?";
  const int share = Chance::Get().Range(0, drift.shares);
  Log("{} ({}, {}, {}, {})", kSql, drift.limit, drift.shares, share, drift.above);
  LeaderboardDB::connection().Execute(kSql, drift.limit, drift.shares, share, drift.above);
}

void AdvanceRivals(int days) {
  constexpr std::string_view kSql = "UPDATE Player SET score = score + ? WHERE id = ?";
  // The five are read before the first update, so a rival's gain can't change who else is picked.
  // Even 0 days count as one.
  for (const LeaderboardDB::Player& rival : BestPlayers(0, kRivals)) {
    const int gain = Chance::Get().Range(0, std::max(days, 1) * kRivalsGainPerDay);
    Log("increment top 5 player:{} ({}, {})", kSql, gain, rival.id);
    LeaderboardDB::connection().Execute(kSql, gain, rival.id);
  }
}

}  // namespace

Columns LeaderboardDB::Player::columns() {
  return {{"id", id}, {"username", username}, {"country", country}, {"score", score}};
}

std::string LeaderboardDB::LeaderboardData::ToString() const {
  const std::string rule = '\n' + std::string(59, '-');
  std::string text = fmt::format("\nfromIndex: {}--> toIndex: {}{}", fromIndex, toIndex, rule);
  for (int row = 0; const Player& player : playerList) {
    text += fmt::format("\n {}:  #{}. {} {:<20} {}", row++, ToScore(player.place), player.country,
                        player.username, ToScore(player.score));
  }
  return text + rule;
}

void LeaderboardDB::SetupDB() {
  Log("••••••••••••••••• Leaderboard DB ••••••••••••••••••••");
  Reset();
  leaderboardDB = std::make_unique<DBInfo>(kLeaderboardFileName, "Player");
  leaderboardDB->CopyToPersistent(false);
  leaderboardDB->Open();
}

void LeaderboardDB::Reset() { leaderboardDB.reset(); }

void LeaderboardDB::ClearPersistent() {
  if (!leaderboardDB) return;
  // Copied, since Reset destroys the object that holds the path. The file is closed before it is
  // deleted.
  const std::string path = leaderboardDB->persistentPath;
  Log("Clear Persistent:{}", path);
  Reset();
  std::remove(path.c_str());
}

Database& LeaderboardDB::connection() {
  if (leaderboardDB) return leaderboardDB->connection();
  static Database none(Database::kInMemory);
  return none;
}

// A new score below the old one counts as no climb. Take 100 players above the old score and 40
// above the new: the list skips 32, asks for 71 rows and drops 20 to keep 51. The climb then runs
// from row 48 to row 8.
LeaderboardDB::LeaderboardData LeaderboardDB::GetLeaderboard(int myScore, int myNewScore) {
  myScore = std::max(myScore, 1);
  const int oldAbove = CountAbove(myScore).value_or(0);
  const int newAbove = CountAbove(std::max(myNewScore, myScore)).value_or(0);
  const int offset = std::max(newAbove - kRowsAboveNewPlace, 0);
  const int extraPlace = CrowdAhead(myScore);
  Log("extraPlace:{}", extraPlace);

  std::vector<Player> rows = BestPlayers(offset, oldAbove - offset + kRowsFromOldPlace);
  // A climb that is longer than the list starts near the list's end.
  const int dropped = std::max(static_cast<int>(rows.size()) - kMostRows, 0);
  rows.resize(rows.size() - dropped);
  // The increment comes first because places start at 1: after 32 skipped rows and without a
  // crowd, the first row is place 33.
  for (int place = offset + extraPlace; Player & player : rows) player.place = ++place;

  // A player who is behind everyone has no row of their own, and takes the last.
  const int last = std::max(static_cast<int>(rows.size()) - 1, 0);
  return {.playerList = std::move(rows),
          .fromIndex = std::clamp(oldAbove - offset - dropped, 0, last),
          .toIndex = std::clamp(newAbove - offset, 0, last)};
}

int LeaderboardDB::GetLeaderboardPlace(int myScore) {
  const std::optional<int> above = CountAbove(myScore);
  return above ? *above + 1 : kUnknownPlace;
}

void LeaderboardDB::IncrementFakeScores(int days) {
  const int xp = PlayerData::xp();
  Apply(xp > kEliteScore ? Drift{.shares = 10, .above = 35'000, .limit = 5000}
                         : Drift{.shares = 10, .above = xp - 1000, .limit = 500});
  // Counted after the first drift, so it sees the moved scores. A failed count reads as 10, which
  // skips both steps below.
  const int above = CountAbove(xp).value_or(kTopTen);
  if (above < kTopTen) Apply({.shares = 2, .above = xp - 4000, .limit = 500});
  if (above < kTopTwo) AdvanceRivals(days);
}

}  // namespace scoopwell
