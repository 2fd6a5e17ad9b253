// The commands that choose a level and dig in it.

#include "core/game_manager.h"
#include "core/model/authored_level.h"
#include "data/local_db.h"
#include "drive/board.h"
#include "drive/commands.h"
#include "drive/driver.h"

namespace scoopwell::commands {
namespace {

// Far above the id of any published level.
constexpr int kFirstLoadedLevelID = 900'001;
// In board units.
constexpr float kFarthestPosition = 1000;

// A tall level is whole only after a frame.
void SwitchTo(Driver& driver, int level_id) {
  // The id is looked up first, so a wrong number fails the command while the present level is
  // still untouched.
  if (!RunningGame().localDB->GetLevelForID(level_id)) Fail("there is no level {}", level_id);
  RunningGame().SwitchToLevel(level_id, false);
  driver.RunFrames(1);
}

// Takes one word and splits it at the first comma, so there can be no space between the numbers:
// `-1.5,2` gives (-1.5, 2).
Vec2 ReadBoardPosition(Arguments& args) {
  constexpr std::string_view kWhat = "a position as X,Y";
  const std::string word = args.Word(kWhat);
  const std::size_t comma = word.find(',');
  if (comma == word.npos) Fail("expected {}, not \"{}\"", kWhat, word);
  const Vec2 position{Arguments::ToNumber(word.substr(0, comma), kWhat),
                      Arguments::ToNumber(word.substr(comma + 1), kWhat)};
  // Measured from the origin and not along each axis: `800,700` is refused, as its length is about
  // 1063.
  if (glm::length(position) > kFarthestPosition) Fail("{} is far off the board", word);
  return position;
}

}  // namespace

void Level(Driver& driver, Arguments& args) { SwitchTo(driver, args.Integer("a level id")); }

void Load(Driver& driver, Arguments& args) {
  const std::string file = args.Rest("a file");
  const std::optional<std::string> text = ReadFile(file);
  if (!text) Fail("cannot read {}", file);

  LocalDB& db = *RunningGame().localDB;
  // The loop below counts up past ids already in the database, so a second file loaded beside the
  // first becomes 900002 and does not overwrite it.
  LocalDB::Level row{.id = kFirstLoadedLevelID, .leveldata = ToLevelText(*text)};
  while (db.GetLevelForID(row.id)) ++row.id;
  // The row has to be stored before the switch, since SwitchTo looks the id up in this same
  // database.
  if (!db.UpdateLevel(row)) Fail("cannot store the level");
  SwitchTo(driver, row.id);
}

void Dig(Driver& driver, Arguments& args) {
  // The first position is read outside the loop, so the path handed to Stroke has at least one
  // point. Jitter is applied once to each point as it is read, before the stroke begins.
  std::vector<Vec2> path{driver.Jittered(ReadBoardPosition(args))};
  while (!args.empty()) path.push_back(driver.Jittered(ReadBoardPosition(args)));
  Stroke(driver, path);
}

void Jitter(Driver& driver, Arguments& args) {
  const std::string seed = args.Word("a seed or off");
  if (seed == "off") return driver.Jitter(0, 0);
  // The seed was taken as a word because it may be `off`, so its number is read through a second
  // Arguments made from that word.
  const int value = Arguments(seed).Integer("a seed");
  // Must come before the cast below, which would turn -1 into 4294967295.
  if (value < 0) Fail("a seed is not negative");
  const float units = args.Number("a distance in board units");
  if (units < 0) Fail("a distance is not negative");
  driver.Jitter(static_cast<std::uint32_t>(value), units);
}

}  // namespace scoopwell::commands
