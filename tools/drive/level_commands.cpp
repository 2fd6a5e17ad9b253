// The commands that choose a level and dig in it.

#include "core/camera/camera_script.h"
#include "core/game_manager.h"
#include "core/level/level_builder.h"
#include "core/model/authored_level.h"
#include "data/local_db.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "platform/render/camera.h"

namespace scoopwell::commands {
namespace {

// Far above the id of any published level.
constexpr int kFirstLoadedLevelID = 900'001;
// In board units.
constexpr float kStridePerFrame = 0.5f;
constexpr float kFarthestPosition = 1000;

GameManager& Game() {
  if (!GameManager::instance) Fail("the game scene is not running");
  return *GameManager::instance;
}

// A tall level is whole only after a frame.
void SwitchTo(Driver& driver, int level_id) {
  if (!Game().localDB->GetLevelForID(level_id)) Fail("there is no level {}", level_id);
  Game().SwitchToLevel(level_id, false);
  driver.RunFrames(1);
}

Vec2 ReadBoardPosition(Arguments& args) {
  constexpr std::string_view kWhat = "a position as X,Y";
  const std::string word = args.Word(kWhat);
  const std::size_t comma = word.find(',');
  if (comma == word.npos) Fail("expected {}, not \"{}\"", kWhat, word);
  const Vec2 position{Arguments::ToNumber(word.substr(0, comma), kWhat),
                      Arguments::ToNumber(word.substr(comma + 1), kWhat)};
  if (glm::length(position) > kFarthestPosition) Fail("{} is far off the board", word);
  return position;
}

}  // namespace

void Level(Driver& driver, Arguments& args) { SwitchTo(driver, args.Integer("a level id")); }

void Load(Driver& driver, Arguments& args) {
  const std::string file = args.Rest("a file");
  const std::optional<std::string> text = ReadFile(file);
  if (!text) Fail("cannot read {}", file);

  LocalDB& db = *Game().localDB;
  LocalDB::Level row{.id = kFirstLoadedLevelID, .leveldata = ToLevelText(*text)};
  while (db.GetLevelForID(row.id)) ++row.id;
  if (!db.UpdateLevel(row)) Fail("cannot store the level");
  SwitchTo(driver, row.id);
}

void Dig(Driver& driver, Arguments& args) {
  std::vector<Vec2> path{ReadBoardPosition(args)};
  while (!args.empty()) path.push_back(ReadBoardPosition(args));
  if (!Game().builder().hasLevel()) Fail("there is no level to dig in");

  Vec2 finger = path.front();
  const auto touch = [&](TouchPhase phase) {
    driver.Touch(phase, XY(CameraScript::instance->cam->WorldToScreen({finger, 0})));
  };
  touch(TouchPhase::Began);
  for (Vec2 goal : path) {
    while (finger != goal) {
      const bool arrives = glm::distance(finger, goal) <= kStridePerFrame;
      finger = arrives ? goal : finger + Normalized(goal - finger) * kStridePerFrame;
      touch(TouchPhase::Moved);
    }
  }
  touch(TouchPhase::Ended);
}

}  // namespace scoopwell::commands
