// What it costs to dig for one frame, and to build a level.
#include <set>

#include "bench/bench_game.h"
#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/geometry/cutters.h"
#include "core/layer_number.h"
#include "core/model/level_text.h"
#include "core/sand/poly.h"
#include "core/sand/sand_terrain.h"
#include "data/local_db.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/storage/database.h"

namespace scoopwell {
namespace {

using GameGlobals::cutRadius;

// Calls the cut directly and runs no frames, so the time is that of cutting alone, for each
// segment of the stroke. Cutting uses the sand up, which is why each batch begins with a full
// board, filled off the clock.
void Dig(benchmark::State& state) {
  BenchGame game;
  const std::vector<Vec2> stroke = BenchGame::Stroke();
  while (state.KeepRunningBatch(stroke.size() - 1)) {
    state.PauseTiming();
    game.PlayFullBoard();
    state.ResumeTiming();
    for (size_t i = 1; i < stroke.size(); ++i) {
      GameManager::instance->sand().CutRoundedLine(stroke[i - 1], stroke[i], cutRadius);
    }
  }
}
BENCHMARK(Dig)->Unit(benchmark::kMicrosecond);

// What the game hands to Clipper in one frame.
struct Clipping {
  std::vector<Paths> cells;
  Path cutter;
};

// Plays the stroke once and notes, for each segment, the outlines it meets and the shape that cuts
// them. The outlines are stored before the cut of that segment is made, and they are copies, so
// they stay valid when the game ends with this function.
std::vector<Clipping> RecordStroke() {
  BenchGame game;
  game.PlayFullBoard();
  SandTerrain& sand = GameManager::instance->sand();
  const std::vector<Vec2> stroke = BenchGame::Stroke();
  std::vector<Clipping> frames;
  for (size_t i = 1; i < stroke.size(); ++i) {
    const Vec2 from = stroke[i - 1], to = stroke[i];
    Clipping& frame = frames.emplace_back(Clipping{{}, GetCutterTouchPath(to, from, cutRadius)});
    std::set<const PolyList*> seen;
    // The cast sweeps a circle of the cutting radius from one point of the stroke to the next,
    // which finds the sand that this segment can touch.
    for (const CastHit& hit : Physics::Get().CircleCast(
             from, cutRadius, to - from, glm::distance(from, to), MaskOf(LayerNumber::Sand))) {
      const Poly& piece = *hit.collider->node().Get<Poly>();
      const PolyList* cell = sand.cell(piece.px, piece.py);
      // Several pieces can belong to one cell, and a cell's paths are to be clipped once. Three
      // hits, two of them on pieces of the same cell, therefore store two entries.
      if (seen.insert(cell).second) frame.cells.push_back(cell->paths());
    }
    // The cut is really made, so that the next segment finds the sand as this one left it.
    sand.CutRoundedLine(from, to, cutRadius);
  }
  return frames;
}

// Replays the recorded segments through Clipper alone. The inputs are only read and each cell gets
// a new Clipper, so batches can follow one another with nothing to reset. An item is one segment,
// as in Dig, which makes the two times comparable.
void DigBare(benchmark::State& state) {
  using namespace ClipperLib;
  const std::vector<Clipping> frames = RecordStroke();
  while (state.KeepRunningBatch(frames.size())) {
    for (const Clipping& frame : frames) {
      for (const Paths& cell : frame.cells) {
        Clipper clipper;
        clipper.AddPaths(cell, ptSubject, true);
        clipper.AddPath(frame.cutter, ptClip, true);
        Paths result;
        clipper.Execute(ctDifference, result, pftEvenOdd, pftEvenOdd);
        SimplifyPolygons(result, pftPositive);
        // Nothing reads the result, so the compiler has to be kept from dropping the work that
        // makes it.
        benchmark::DoNotOptimize(result);
      }
    }
  }
}
BENCHMARK(DigBare)->Unit(benchmark::kMicrosecond);

int LevelWithMostObstacles() {
  const LocalDB& db = *LocalDB::instance;
  // Pairs compare by obstacle count first and by id second, so a tie goes to the higher id: of
  // {12, 5} and {12, 9}, level 9 wins. With no levels at all, the answer is the first level's id.
  std::pair<size_t, int> most{0, GameManager::firstLevelID};
  for (const auto& level : db.content().Query<rows::Level>("SELECT * FROM Level")) {
    most = std::max(most, {db.GetLevelDataForLevel(level).obstacles.size(), level.id});
  }
  return most.second;
}

// With the frame that follows, in which the old level is freed and the new one starts.
void RestartOverAndOver(benchmark::State& state, BenchGame& game) {
  for (auto _ : state) {
    GameManager::instance->RestartLevelNow();
    game.driver().RunFrames(1);
  }
}

// Finding the level and switching to it come before the loop, so only the restarts and their
// frames are timed.
void LevelBuild(benchmark::State& state) {
  BenchGame game;
  const int level_id = LevelWithMostObstacles();
  state.SetLabel(fmt::format("level {}", level_id));
  GameManager::instance->SwitchToLevel(level_id, false);
  RestartOverAndOver(state, game);
}
BENCHMARK(LevelBuild)->Unit(benchmark::kMillisecond);

// One each of the forty kinds that puzzles are made of, in rows of five under a ball and its cup.
LevelData MixedLevel() {
  using enum ObstacleType;
  constexpr ObstacleType kLeftOut[] = {HeavyButton, Logo_scoop, Logo_well, ScratchBox, PinkBall};
  LevelData level;
  // A large board, on which none of them begins inside another.
  level.zoomToFit = 8;
  level.ballItems = {
      std::make_shared<BallItem>(BallItem{.startPos = {14, 76}, .basketPos = {26, 75}})};
  for (int kind = 0; kind < CountOf<ObstacleType>(); ++kind) {
    const auto type = static_cast<ObstacleType>(kind);
    if (std::ranges::count(kLeftOut, type)) continue;
    // Counts the obstacles placed so far, not the kinds, so a kind left out leaves no gap. Place 7
    // is column 2 of row 1, at (20, 13); the fortieth, place 39, is at (36, 67), still below the
    // ball.
    const int place = std::ssize(level.obstacles);
    level.obstacles.push_back(
        std::make_shared<Obstacle>(Obstacle{.type = type,
                                            .pos = {4 + place % 5 * 8, 4 + place / 5 * 9},
                                            .length = type == ArcWall ? 90.f : 4.f,
                                            .radius = 1.5f,
                                            .path = {{2, -2}, {2, 2}, {-2, 2}, {-2, -2}}}));
  }
  return level;
}

void LevelBuildMixed(benchmark::State& state) {
  BenchGame game;
  GameManager& manager = *GameManager::instance;
  const LevelData level = MixedLevel();
  state.SetLabel(fmt::format("{} obstacles", level.obstacles.size()));
  // The mixed level replaces the current one, in the manager and in the database, before the first
  // restart.
  manager.level->leveldata = WriteLevelText(level);
  manager.localDB->UpdateLevel(*manager.level);
  RestartOverAndOver(state, game);
}
BENCHMARK(LevelBuildMixed)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace scoopwell
