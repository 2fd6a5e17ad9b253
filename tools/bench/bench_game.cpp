/*
 * Holds a driven game under steady conditions for benchmarks. The constructor and `Relaunch` both
 * fix the quality once the game is up.
 */
#include "bench/bench_game.h"

#include <iostream>

#include "core/camera/optimize_fps.h"
#include "core/game_manager.h"
#include "platform/engine.h"
#include "platform/render/renderer.h"

namespace scoopwell {
namespace {

Options OptionsFor(const TemporaryFolder& folder) {
  Options options;
  if (const auto problem = ReadPackagedSettings(options.settings)) Fatal(*problem);
  options.settings.dataDir = folder.path();
  return options;
}

void HoldQuality() {
  // On the virtual clock every frame is on time, and the keeper would raise the quality.
  OptimizeFPS::instance->SetEnabled(false);
  OptimizeFPS::instance->UpdateForQuality(Quality::Medium);
}

}  // namespace

// `folder_` is declared before `driver_`, so it exists when the options are made and outlives the
// game.
BenchGame::BenchGame() : driver_(OptionsFor(folder_), std::cout) {
  HoldQuality();
  GameManager::instance->SwitchToLevel(GameManager::firstLevelID, false);
  driver_.Wait(1);
}

void BenchGame::Relaunch() {
  driver_.Relaunch();
  HoldQuality();
}

void BenchGame::PlayFullBoard() {
  GameManager& game = *GameManager::instance;
  game.levelData->Reset();
  game.levelData->ballItems = {
      std::make_shared<BallItem>(BallItem{.startPos = {14, 50}, .basketPos = {26, 49}})};
  game.RestartLevel();
  driver_.RunFrames(1);
}

std::vector<Vec2> BenchGame::Stroke() {
  constexpr float kStep = 0.7f;
  constexpr int kStepsAcross = 32, kStepsUp = 10, kRows = 6;
  // A row is 32 steps of 0.7, or 22.4 across, and a climb is 10 steps, or 7 up. Six rows with five
  // climbs span x from 8.8 to 31.2 and y from 5.2 to 40.2, below the ball at 50 and the cup at 49.
  std::vector<Vec2> stroke{{8.8f, 5.2f}};
  const auto go = [&](Vec2 direction, int steps) {
    for (int i = 0; i < steps; ++i) stroke.push_back(stroke.back() + kStep * direction);
  };
  for (int row = 0; row < kRows; ++row) {
    if (row > 0) go({0, 1}, kStepsUp);
    // Even rows run to the right and odd ones back to the left, each from where the climb ended.
    go({row % 2 ? -1 : 1, 0}, kStepsAcross);
  }
  return stroke;
}

bool BenchGame::OpenScreen(benchmark::State& state) {
  std::string error;
  if (driver_.Draw(&error)) return true;
  state.SkipWithError(error.c_str());
  return false;
}

void BenchGame::RunAndDrawFrame() {
  driver_.engine().RunFrame(1.0 / Driver::kFramesPerSecond, [this] {
    driver_.Draw();
    Renderer::Get().Finish();
  });
}

}  // namespace scoopwell
