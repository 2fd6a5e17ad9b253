// What a frame of the stage world costs while a finger scrolls it, however many stages there are.
#include <cmath>

#include "bench/bench_game.h"
#include "data/local_db.h"
#include "platform/storage/database.h"

namespace scoopwell {
namespace {

constexpr int kLevelsPerStage = 20;
// Clear of the ids that the game treats specially.
constexpr int kFirstAddedStage = 98;
// The finger goes this many pixels down and up again, which is about three sections each way.
constexpr float kSweep = 1000;
constexpr int kFramesPerSweep = 120;

// The first stage stays where the player is; copies of its first level fill all of them.
void FillWorld(int stages) {
  LocalDB& db = *LocalDB::instance;
  rows::Stage stage = db.GetStages(rows::Stage::kMainPicker).front();
  rows::Level level = db.GetStageLevels(stage.id).front();
  db.content().Transaction([&] {
    db.content().Execute("DELETE FROM Stage");
    db.content().Execute("DELETE FROM Level");
    for (int i = 0; i < stages; ++i, stage.id = kFirstAddedStage + i - 1, ++stage.sort_order) {
      db.UpdateStage(stage);
      level.stage_id = stage.id;
      for (int n = 0; n < kLevelsPerStage; ++n, ++level.id, ++level.sort_order)
        db.UpdateLevel(level);
    }
    return true;
  });
}

void Sweep(BenchGame& game, int frame) {
  const float share = 0.5f - 0.5f * std::cos(2 * kPi * frame / kFramesPerSweep);
  Input::Get().ReportTouch(0, frame == 0 ? TouchPhase::Began : TouchPhase::Moved,
                           {5, 50 + kSweep * (1 - share)});
  game.RunAndDrawFrame();
}

void ScrollWorld(benchmark::State& state, int stages) {
  BenchGame game;
  FillWorld(stages);
  game.Relaunch();
  if (!game.OpenScreen(state)) return;
  // The first sweep makes the scenery and the textures.
  int frame = 0;
  while (frame < kFramesPerSweep) Sweep(game, frame++);
  while (state.KeepRunningBatch(kFramesPerSweep)) {
    for (int i = 0; i < kFramesPerSweep; ++i) Sweep(game, frame++);
  }
}

void FrameWorld(benchmark::State& state) { ScrollWorld(state, 5); }
BENCHMARK(FrameWorld)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void FrameWorld100Stages(benchmark::State& state) { ScrollWorld(state, 100); }
BENCHMARK(FrameWorld100Stages)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
}  // namespace scoopwell
