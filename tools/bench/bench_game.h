// The whole game on a throwaway data folder, at Medium quality, for a benchmark to play.
#pragma once

#include <benchmark/benchmark.h>

#include <vector>

#include "drive/driver.h"

namespace scoopwell {

class BenchGame {
 public:
  // Starts in the first level.
  BenchGame();

  // Quits, and comes back on the start screen.
  void Relaunch();
  // Starts over on a board full of sand, with a ball and a cup that `Stroke` never reaches.
  void PlayFullBoard();
  // Where a finger is in each frame as it digs to and fro up that board, always in fresh sand.
  static std::vector<Vec2> Stroke();

  // False, with the benchmark skipped, when there is no OpenGL.
  bool OpenScreen(benchmark::State& state);
  // One frame, up to the moment it has really been drawn.
  void RunAndDrawFrame();

  Driver& driver() { return driver_; }

 private:
  TemporaryFolder folder_;
  Driver driver_;
};

}  // namespace scoopwell
