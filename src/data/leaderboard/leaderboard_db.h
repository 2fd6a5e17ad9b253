// The offline leaderboard: a packaged file of made-up players, against whom the player's experience
// is ranked. The game manager opens it, and it stays open for the process.
#pragma once

#include <string>
#include <vector>

#include "platform/storage/record.h"

namespace scoopwell {

class Database;

class LeaderboardDB {
 public:
  struct Player {
    Columns columns();

    int id = 0;
    std::string username;
    // Two capital letters. The flag is the picture "Flags/" + country.
    std::string country;
    int score = 0;
    // 1 is the best. Not stored.
    int place = 0;
  };

  struct LeaderboardData {
    std::string ToString() const;

    // Best first.
    std::vector<Player> playerList;
    // The rows of the player's old and new place: inside the list, or 0 when that is empty.
    int fromIndex = 0;
    int toIndex = 0;
  };

  LeaderboardDB() = delete;

  // Copies the packaged file at the first start, and opens the copy.
  static void SetupDB();
  // Closes the file.
  static void Reset();
  // Closes and deletes the copy.
  static void ClearPersistent();
  // While no file is open, this is an empty database in which every query fails.
  static Database& connection();

  // The rows to show for a climb from one score to another.
  static LeaderboardData GetLeaderboard(int myScore, int myNewScore);
  static int GetLeaderboardPlace(int myScore);
  // Moves the scores around the player's on, after that many days away.
  static void IncrementFakeScores(int days);
};

}  // namespace scoopwell
