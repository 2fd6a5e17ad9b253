// LevelEditor: the palettes that add balls, cups and obstacles.

#include <array>

#include "core/game_manager.h"
#include "core/model/ball_item.h"
#include "core/model/level_data.h"
#include "core/model/obstacle.h"
#include "data/local_db.h"
#include "editor/level_editor.h"
#include "platform/ui/immediate/widgets.h"

namespace scoopwell {
namespace {

// Where the first ball and the first cup go, and a basketball level's first ball.
constexpr Vec2 kFirstBall{20, 45.5f};
// Used only while the level has no ball; after that a new cup is placed from the last ball's cup.
constexpr Vec2 kFirstCup{20, 30};
constexpr Vec2 kFirstBasketball{20, 40.5f};
constexpr Vec2 kNewObstacle{20, 30};
constexpr float kBallSpace = 2;
constexpr float kObstacleSpace = 3;
// An upper limit: in a window narrower than 466 the grid shrinks to the window's width less 16.
constexpr float kGridWidth = 450;
constexpr int kGridColumns = 5;

// The kind's format number comes with its kind.
struct PaletteEntry {
  std::string_view label;
  ObstacleType type;
  // False keeps the entry off the palette unless the user is an administrator, as for Coin and
  // SplineWall.
  bool designers = true;
  // Sets what differs from a default record.
  void (*shape)(Obstacle&) = nullptr;
};

// clang-format off
constexpr PaletteEntry kObstacles[] = {
    {"Wall", ObstacleType::Wall, true, [](Obstacle& o) { o.length = 8; }},
    {"Arc-wall", ObstacleType::ArcWall, true,
     [](Obstacle& o) { o.length = 90; o.rotation = 90; o.radius = 8; }},
    {"Board", ObstacleType::Board, true, [](Obstacle& o) { o.length = 8; }},
    {"Stone", ObstacleType::StoneBall},
    {"Box", ObstacleType::Box},
    {"See-Saw", ObstacleType::SeeSaw, true,
     [](Obstacle& o) { o.length = 12; o.offset = 0.5f; o.SetBallRadius(3); }},
    {"Peg", ObstacleType::Peg},
    {"Hole", ObstacleType::CutHole, true,
     [](Obstacle& o) { o.SetHeight(0); o.length = 8; o.radius = 3; }},
    {"Bomb", ObstacleType::Bomb, true, [](Obstacle& o) { o.SetBallRadius(2); }},
    {"Coin", ObstacleType::Coin, false},
    {"Bumper", ObstacleType::Bumper, true, [](Obstacle& o) { o.length = 6; }},
    {"Balloon", ObstacleType::Balloon, true, [](Obstacle& o) { o.special = true; }},
    {"Accelerator", ObstacleType::Accelerator},
    {"Pink Ball", ObstacleType::PinkBall, true, [](Obstacle& o) { o.SetBallRadius(2); }},
    {"SpikeWall", ObstacleType::SpikeWall},
    {"SpikeBall", ObstacleType::SpikeBall},
    {"Ground", ObstacleType::Ground},
    {"Sand", ObstacleType::Sand},
    {"Hole2", ObstacleType::Hole},
    {"Rock", ObstacleType::Rock},
    {"PowerUp", ObstacleType::PowerUp, true, [](Obstacle& o) { o.power = 0; }},
    {"SplineWall", ObstacleType::SplineWall, false, [](Obstacle& o) { o.offset = 1; }},
};

// Shown in place of `kObstacles` when the palette is asked for archived kinds. These entries keep
// `designers` true, so the administrator filter drops none of them.
constexpr PaletteEntry kArchived[] = {
    {"StoneBox", ObstacleType::StoneBox},
    {"Trapdoor", ObstacleType::Trapdoor, true, [](Obstacle& o) { o.length = 10; }},
    {"Turbine", ObstacleType::Turbine},
    {"Hammer", ObstacleType::Sledgehammer, true, [](Obstacle& o) { o.offset = 0; o.length = 12; }},
    {"Nail", ObstacleType::Nails},
    {"Hinge", ObstacleType::Hinge},
    {"WaterBox", ObstacleType::WaterBox},
    {"FireBall", ObstacleType::FireBall},
    {"Breakable", ObstacleType::BreakableWall, true,
     [](Obstacle& o) { o.SetHeight(3.4f); o.length = 4; }},
    {"ScratchBox", ObstacleType::ScratchBox, true, [](Obstacle& o) { o.offset = 1; }},
    {"TriggerFail", ObstacleType::TriggerFail},
};
// clang-format on

constexpr std::string_view kMore = "More...";

}  // namespace

// Draws the colours and goes no further until one is tapped. The ball and its cup share the
// colour, and both are placed from the last ball's record, which is still the previous ball
// because the new one joins the list in AddBall.
void LevelEditor::SetupBallPalette() {
  imgui::Label("Choose color:");
  static constexpr std::array<std::string_view, 3> kColors{"Green", "Yellow", "Blue"};
  // No colour is preselected (-1), and a negative answer means no tap. The index is cast straight
  // to BallColor, so the labels must keep the order of that enum.
  const int color = imgui::Toolbar(kColors, -1, 100);
  if (color < 0) return;
  auto item = std::make_shared<BallItem>();
  item->ballColor = item->basketColor = static_cast<BallColor>(color);
  const auto& balls = levelData->ballItems;
  item->startPos = FindFreePos(0, balls.empty() ? kFirstBall : balls.back()->startPos, kBallSpace);
  item->basketPos = FindFreePos(0, balls.empty() ? kFirstCup : balls.back()->basketPos, kBallSpace);
  AddBall(std::move(item));
}

// The list and `selectedBall` share one record, so a change made through the selection is a change
// to the level. The pointer is copied into the list before it is moved into the selection.
void LevelEditor::AddBall(std::shared_ptr<BallItem> item) {
  levelData->ballItems.push_back(item);
  ClearSelection();
  selectedBall = std::move(item);
  UpdateScene(true, false);
  addBallMode = false;
  WriteLevel();
}

void LevelEditor::SetupCupPalette() {
  imgui::Label("Basket items:");
  if (imgui::Button("Add ball")) {
    auto item = std::make_shared<BallItem>();
    const auto& balls = levelData->ballItems;
    item->startPos =
        FindFreePos(0, balls.empty() ? kFirstBasketball : balls.back()->startPos, kBallSpace);
    AddBall(std::move(item));
  }
  imgui::SameLine();
  if (imgui::Button("Add basket")) {
    Obstacle hoop;
    hoop.type = ObstacleType::Hoop;
    // AddBall leaves the ball mode by itself; AddObstacle does not touch it, so it is switched off
    // here.
    addBallMode = false;
    AddObstacle(hoop, kObstacleSpace);
  }
}

// `entries` and `labels` grow together, so a button's index finds its entry even when some are
// left out. For a designer Coin is skipped, and button 9 is Bumper, which stands at 10 in the
// table.
void LevelEditor::SetupObstaclePalette(bool archived) {
  imgui::Label("Choose obstacle:");
  const bool admin = GameManager::instance->localDB->isAdmin;
  std::vector<const PaletteEntry*> entries;
  std::vector<std::string_view> labels;
  for (const PaletteEntry& entry : archived ? std::span<const PaletteEntry>(kArchived)
                                            : std::span<const PaletteEntry>(kObstacles)) {
    if (!entry.designers && !admin) continue;
    entries.push_back(&entry);
    labels.push_back(entry.label);
  }
  // Has a label but no entry, so its index equals the size of `entries`: an administrator sees 22
  // kinds, 0 to 21, and button 22 leads to the archived ones.
  if (!archived && admin) labels.push_back(kMore);
  const int chosen = imgui::Grid(labels, kGridColumns, std::min(kGridWidth, widestWindow() - 16));
  if (chosen < 0) return;
  if (chosen == std::ssize(entries)) {
    addObstacleMode = false;
    addArchivedObstacleMode = true;
    return;
  }
  const PaletteEntry& entry = *entries[chosen];
  Obstacle obstacle;
  // The type goes in first, so that what `shape` sets afterwards has the last word.
  SetObstacleType(obstacle, entry.type);
  if (entry.shape) entry.shape(obstacle);
  addObstacleMode = false;
  addArchivedObstacleMode = false;
  AddObstacle(obstacle, archived ? kBallSpace : kObstacleSpace);
}

// Replaces whatever position the caller gave. Unlike a ball, an obstacle is placed from the same
// fixed point each time, not from the one added before it.
void LevelEditor::AddObstacle(Obstacle obstacle, float radius) {
  obstacle.pos = FindFreePos(0, kNewObstacle, radius);
  auto record = std::make_shared<Obstacle>(std::move(obstacle));
  levelData->obstacles.push_back(record);
  ClearSelection();
  selectedObstacle = record;
  UpdateScene(true, false);
  refreshLevelEditor = true;
}

}  // namespace scoopwell
