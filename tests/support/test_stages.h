// Puts stages of a test's own into the running game's content file. Screens read the stages once,
// so launch the game again afterwards: the file stays.
//
//   RemoveAllStages();
//   AddStage({.id = 1, .levels = 2});
//   AddStage({.id = 2, .stagedata = ReleasedOn("2030-01-01")});
//   Launch();
#pragma once

#include <string>
#include <string_view>

#include "data/db/rows.h"

namespace scoopwell {

std::string ReleasedOn(std::string_view date);
std::string NeedsVersion(std::string_view appVersion);

// Titled "Stage <id>", and sorted by its id.
struct TestStage {
  int id = 1;
  // Each is a copy of the game's first level, which `dig 20,40 20,11` wins.
  int levels = 3;
  std::string stagedata = ReleasedOn("2020-01-01");
  int picker = rows::Stage::kMainPicker;
};

// `number` counts from 1. Stage 1 begins with the level that a new player starts in.
constexpr int TestLevelID(int stage_id, int number) { return 1000 * stage_id + number - 1; }

// With their levels, solutions and rewards.
void RemoveAllStages();
// Takes the place of a stage with the same id.
void AddStage(const TestStage& stage);
// Leaves the player on that level, with every level before it in its picker solved.
void ReachLevel(int level_id);

}  // namespace scoopwell
