// One row of the leaderboard strip: a place, a flag, a name and a score. A row that starts above
// the player's row drops one slot, and one place, when the climbing player passes it.
//
// Positions are in canvas units from the bottom of the strip's moving list; rows are 28 high.
#pragma once

#include "data/leaderboard/leaderboard_db.h"
#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class Image;
class LeaderBoardScript;
class RectTransform;
class Text;

class LeaderboardCell : public Component {
 public:
  static constexpr float kHeight = 28;

  // `index` counts slots from the bottom: 1 to 3 are the players just below the player's old place.
  void Init(int index, const LeaderboardDB::Player& player, LeaderBoardScript& owner);
  void OnFrame() override;

  int ranking() const { return ranking_; }
  // Also shows it.
  void SetRanking(int value);

  Ref<LeaderBoardScript> leaderBoard;
  Text* rankLabel = nullptr;
  Text* nameLabel = nullptr;
  Text* scoreLabel = nullptr;
  Image* flag = nullptr;
  RectTransform* rectTRN = nullptr;

  // The slot, and how far the row stands below it: nothing, or a row's height once passed.
  Vec2 pos;
  Vec2 offset;
  // Above the player's row.
  bool over = false;
  bool moving = false;

 private:
  Routine Move_CR();

  RoutineHandle moving_;
  int ranking_ = 0;
};

}  // namespace scoopwell
