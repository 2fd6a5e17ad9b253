// What a physics step costs while 150 drops run down a channel.
#include <box2d/box2d.h>

#include "bench/bench_game.h"
#include "core/game_manager.h"
#include "core/model/level_text.h"
#include "core/sand/poly.h"
#include "core/sand/sand_terrain.h"
#include "data/local_db.h"
#include "platform/base/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/physics/sim/outline.h"
#include "platform/physics/sim/units.h"
#include "platform/scene/scene.h"
#include "play/elements/water/water_drop_script.h"

namespace scoopwell {
namespace {

// The water is still on its way after so many.
constexpr int kSteps = 250;

// Fifteen drops by ten, above a winding channel into a cave.
void StartFlood() {
  LevelData level;
  level.ballItems = {
      std::make_shared<BallItem>(BallItem{.startPos = {14, 56}, .basketPos = {26, 55}})};
  level.obstacles = {std::make_shared<Obstacle>(
      Obstacle{.type = ObstacleType::WaterBox, .pos = {9, 35}, .length = 22.5f, ._height = 13.5f})};
  GameManager& game = *GameManager::instance;
  game.level->leveldata = WriteLevelText(level);
  game.localDB->UpdateLevel(*game.level);
  game.RestartLevelNow();

  // The cuts come after the restart, because the restart replaces the board they are made in. Four
  // points give three cuts, each starting where the last one ended.
  const Vec2 channel[] = {{12, 35}, {12, 30}, {28, 22}, {14, 14}};
  for (size_t i = 1; i < std::size(channel); ++i) {
    game.sand().CutRoundedLine(channel[i - 1], channel[i], 2.6f);
  }
  game.sand().CutBoxHoleAt({20, 9}, {26, 12}, 0);
}

std::vector<WaterDropScript*> Drops() {
  return GameManager::instance->obstaclesParent->GetAllInChildren<WaterDropScript>();
}

// A frame of just that length, without the input and the sound.
void RunOneStep() {
  // The frame is exactly as long as one physics step, and the same length goes to Physics, so the
  // scene's time and the water's advance together.
  const float step = Time::Get().step();
  Time::Get().BeginFrame(step);
  Scene::Get().Update([step] { Physics::Get().Step(step); });
  Scene::Get().EndFrame();
}

// An item is one step, and a batch follows one flood for its first 250. The drops move as they are
// measured, so each batch builds the flood again, off the clock, with one full frame to let the
// new level start.
void WaterStep(benchmark::State& state) {
  BenchGame game;
  while (state.KeepRunningBatch(kSteps)) {
    state.PauseTiming();
    StartFlood();
    game.driver().RunFrames(1);
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) RunOneStep();
  }
  // Counted after the last batch, so the label shows the drops that are there at the end of a run.
  state.SetLabel(fmt::format("{} drops", Drops().size()));
}
BENCHMARK(WaterStep)->Unit(benchmark::kMicrosecond);

// Rebuilds each piece of sand as a closed chain in a plain Box2D world. The points are cleaned in
// the piece's own coordinates, then taken to world positions and last to metres.
void CopySand(b2World& world) {
  for (const Poly* piece : GameManager::instance->soilParent->GetAllInChildren<Poly>()) {
    std::vector<b2Vec2> corners;
    for (Vec2 point : sim::Cleaned(piece->node().Get<PolygonCollider>()->points())) {
      corners.push_back(sim::ToMeters(XY(piece->node().ToWorld({point, 0}))));
    }
    // Cleaning can leave nothing of a piece, and Box2D cannot make a loop without corners.
    if (corners.empty()) continue;
    b2ChainShape outline;
    outline.CreateLoop(corners.data(), static_cast<int>(corners.size()));
    // A default body is static and sits at the origin, which fits corners that are already in
    // world coordinates. Box2D copies the shape into the fixture, so the locals may go after each
    // piece.
    const b2BodyDef fixed;
    world.CreateBody(&fixed)->CreateFixture(&outline, 0);
  }
}

// Only their solid circles: the triggers count as the game's own cost.
void CopyDrops(b2World& world) {
  // Each drop starts at rest at its current place, with the drag and the size it has in the game.
  // Its radius is scaled by the drop's own size and then converted to metres.
  for (const WaterDropScript* drop : Drops()) {
    b2BodyDef body;
    body.type = b2_dynamicBody;
    body.position = sim::ToMeters(drop->rbody->position());
    body.linearDamping = drop->rbody->drag();
    b2CircleShape circle;
    circle.m_radius = WaterDropScript::kRadius * drop->dropSize * sim::kMetersPerUnit;
    world.CreateBody(&body)->CreateFixture(&circle, 1)->SetFriction(0);
  }
}

// Steps the copied water with Box2D alone, using the game's own gravity, step length and iteration
// counts, so the difference from WaterStep is what the game adds.
void WaterStepBare(benchmark::State& state) {
  BenchGame game;
  StartFlood();
  const Physics& physics = Physics::Get();
  std::optional<b2World> world;
  while (state.KeepRunningBatch(kSteps)) {
    state.PauseTiming();
    // Replaces the world of the last batch. The game itself is not advanced in this loop, so each
    // copy begins from the same layout.
    world.emplace(sim::ToMeters(physics.gravity()));
    CopySand(*world);
    CopyDrops(*world);
    state.ResumeTiming();
    for (int i = 0; i < kSteps; ++i) {
      world->Step(Time::Get().step(), physics.velocityIterations(), physics.positionIterations());
    }
  }
}
BENCHMARK(WaterStepBare)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace scoopwell
