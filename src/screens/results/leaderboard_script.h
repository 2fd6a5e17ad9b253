// The strip of the offline leaderboard on the level-complete screen. It shows the player among the
// made-up players around their experience, and then climbs them as the new experience is counted:
// the list slides down under the player's row, which stays where the layout put it.
//
// The rows are made for each showing and belong to `parent`.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/templates.h"

namespace scoopwell {

class Animator;
class LeaderboardCell;
class RectTransform;
class StarParty;

class LeaderBoardScript : public Component {
 public:
  // Builds the rows for experience that grows from `fromScore` to `toScore`, at the start.
  void Show(int fromScore, int toScore);
  // Climbs, then calls `doneAction`, when there is one.
  void Count(Action doneAction);
  // Jumps to the end of the climb.
  void Stop();
  void Hide();
  void ResetCells();

  // Gives its node a `LeaderboardCell`.
  Builder cellTemplate;
  RectTransform* parent = nullptr;
  Node* container = nullptr;
  // Stands in for the rows when there are none to show.
  Node* noConnection = nullptr;
  LeaderboardCell* myCell = nullptr;
  StarParty* starParty = nullptr;
  // Of the button that renames the player; it calls for attention while the player has no name.
  Animator* editButton = nullptr;
  // Of the player's row.
  Animator* cellAnim = nullptr;

  std::vector<LeaderboardCell*> list;
  int fromScore = 0;
  int toScore = 0;
  int fromRank = 0;
  int toRank = 0;
  // Places gained.
  int steps = 0;
  Action doneAction;

 private:
  void ShowNoConnection(bool shown);
  Routine Count_CR();

  RoutineHandle countCR;
};

}  // namespace scoopwell
