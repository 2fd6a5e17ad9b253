// The commands that record a solution and play one.
#include <filesystem>
#include <span>

#include "core/game_manager.h"
#include "core/solution/solution_control.h"
#include "data/local_db.h"
#include "drive/board.h"
#include "drive/commands.h"
#include "drive/driver.h"
#include "platform/base/files.h"
#include "screens/ui_manager.h"

namespace scoopwell::commands {
namespace {

// In seconds. A level's strokes are written for a board that has had this long to settle.
constexpr float kSettling = 3;
constexpr float kLongestWait = 120;

bool InLevel() { return UIManager::state == GameState::gameView; }

// Expects recording to have begun already. The path is taken by value because its extension is
// changed here for the output.
void RecordStrokes(Driver& driver, std::filesystem::path file) {
  driver.Wait(kSettling);
  RunScript(driver, file);
  const GameManager& game = GameWithLevel();
  // Leaving the level screen ends the wait too. The result is not looked at: after a timeout, the
  // check below decides from the balls and the stored row.
  driver.Until([&] { return !game.solutions().isRecordingSolution || !InLevel(); }, kLongestWait);
  const auto row = game.localDB->GetLevelSolution(game.level->id);
  // Both are asked for, because a row that was already stored for this level would say nothing
  // about these strokes.
  if (game.ballsLeft > 0 || !row) Fail("{} does not win the level", file.string());
  file.replace_extension(".solution");
  if (!ReplaceFile(file, row->solution + "\n")) Fail("cannot write {}", file.string());
}

}  // namespace

// Without a file it just starts recording, and the commands that follow in the script supply the
// strokes.
void Record(Driver& driver, Arguments& args) {
  GameWithLevel().solutions().BeginRecordSolution();
  driver.RunFrames(1);
  if (!args.empty()) RecordStrokes(driver, args.Rest("a file of strokes"));
}

// Follows the hint stroke by stroke: waits until one is shown, copies its points, draws them with
// Stroke and checks that the hint went on. `control` is a reference, so its fields are read afresh
// after the driver has run frames.
void Trace(Driver& driver, Arguments& args) {
  const SolutionControl& control = GameWithLevel().solutions();
  if (!control.isPlayingSolution) Fail("no hint is playing");
  const auto isOver = [&] { return !control.isPlayingSolution || !InLevel(); };
  const int most = args.empty() ? std::numeric_limits<int>::max() : args.Integer("a count");
  for (int traced = 0; traced < most; ++traced) {
    // The end of the hint also ends this wait, so a hint that finishes returns quietly below and
    // does not count as one that shows no stroke.
    if (!driver.Until([&] { return control.isShowingSolution || isOver(); }, kLongestWait)) {
      Fail("the hint shows no stroke");
    }
    if (isOver()) return;
    const int section = control.solutionSectionIndex;
    std::vector<Vec2> path;
    // Takes the points from the current drag index on: with 10 points and index 4, the last six.
    // They are copied before Stroke gets to work, so the path does not depend on the hint's list
    // staying as it is.
    for (const DragPos& pos : std::span(*control.dragList()).subspan(control.solutionDragIndex)) {
      path.push_back(pos.ToVector2());
    }
    if (!path.empty()) Stroke(driver, path);
    // The hint still showing the same section means that the stroke was not accepted, and going on
    // would draw it again. The message counts from one, so section 0 is stroke 1.
    if (control.isShowingSolution && control.solutionSectionIndex == section) {
      Fail("stroke {} of the hint cannot be traced", section + 1);
    }
  }
}

void Autoplay(Driver& driver, Arguments& args) {
  if (!args.empty()) {
    if (args.Word("off") != "off") Fail("expected off, or nothing");
    // Switching off asks for a running game but not for a level, unlike switching on.
    return RunningGame().solutions().SetAutoplay(false);
  }
  GameManager& game = GameWithLevel();
  if (!game.localDB->HasSolution(game.level->id)) Fail("level {} has no solution", game.level->id);
  game.solutions().SetAutoplay(true);
  // Autoplay is set before the restart, so the level starts over with it already on.
  game.RestartLevel();
  driver.RunFrames(1);
}

}  // namespace scoopwell::commands
