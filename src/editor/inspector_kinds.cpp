// LevelEditor: the part of the Edit page that belongs to the selected obstacle's kind.
//
// Most kinds differ only in the sizes they show, in which related kind they turn into and in
// where they keep a hole: those are the tables below. The kinds with controls of their own each
// have a page function, listed in `kPages`.

#include <algorithm>
#include <array>
#include <optional>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/model/level_data.h"
#include "core/model/obstacle.h"
#include "data/local_db.h"
#include "editor/inspector_rows.h"
#include "editor/level_editor.h"
#include "editor/obstacle_kinds.h"
#include "editor/slider_rows.h"
#include "platform/base/log.h"
#include "platform/ui/immediate/widgets.h"
#include "play/obstacles/pickups/coin_script.h"
#include "play/powers/power_type.h"

namespace scoopwell {
namespace {

using inspector::Arrows;
using inspector::Cycle;
using inspector::kRowLabelWidth;
using inspector::kRowSliderWidth;
using inspector::Number;

// The hole toggles keep their state in a size field: on from this value.
constexpr float kHoleOnFrom = 2;
constexpr float kHoleSize = 3;
constexpr float kGolden = 1.618034f;
constexpr int kDesignerPowers = 6;
// Button grids: as the palettes lay them out.
constexpr int kGridColumns = 5;
constexpr float kGridWidth = 450;
constexpr std::string_view kBalloonColors[] = {"Pink", "Red", "Orange", "Yellow", "Purple", "Blue"};
// The torque, offset and speed sliders keep their value in steps of this.
constexpr float kSliderStep = 0.05f;

// --- What a kind's page opens with: its sizes, as text.

std::string WidthAndRotation(const Obstacle& o) {
  return fmt::format("Width:{} Rot:{}", Number(o.length), Number(o.rotation));
}
std::string BallRadius(const Obstacle& o) {
  return fmt::format("Radius:{}", Number(o.ballRadius()));
}
std::string Rotation(const Obstacle& o) { return fmt::format("Rot:{}", Number(o.rotation)); }
std::string RotationAndWidth(const Obstacle& o) {
  return fmt::format("Rot:{} Width:{}", Number(o.rotation), Number(o.length));
}
std::string Arc(const Obstacle& o) {
  return fmt::format("Rot:{} Length:{} Radius:{}", Number(o.rotation), Number(o.length),
                     Number(o.radius));
}
std::string WidthAndHeight(const Obstacle& o) {
  return fmt::format("Width:{} Height:{}", Number(o.length), Number(o.height()));
}

struct Readout {
  ObstacleType kind;
  std::string (*text)(const Obstacle&);
};

constexpr Readout kReadouts[] = {
    {ObstacleType::Wall, WidthAndRotation},
    {ObstacleType::SpikeWall, WidthAndRotation},
    {ObstacleType::Box, WidthAndRotation},
    {ObstacleType::IceBox, WidthAndRotation},
    {ObstacleType::Board, WidthAndRotation},
    {ObstacleType::Trapdoor, WidthAndRotation},
    {ObstacleType::StoneBox, WidthAndRotation},
    {ObstacleType::TriggerFail, WidthAndRotation},
    {ObstacleType::Cross, WidthAndRotation},
    {ObstacleType::StoneBall, BallRadius},
    {ObstacleType::Bomb, BallRadius},
    {ObstacleType::FireBall, BallRadius},
    {ObstacleType::Balloon, BallRadius},
    {ObstacleType::PinkBall, BallRadius},
    {ObstacleType::SpikeBall2, BallRadius},
    {ObstacleType::Accelerator, Rotation},
    // Its size is the breakable wall's own.
    {ObstacleType::BreakableWall, Rotation},
    {ObstacleType::Turbine, RotationAndWidth},
    {ObstacleType::Bumper, RotationAndWidth},
    {ObstacleType::ArcWall, Arc},
    {ObstacleType::WaterBox, WidthAndHeight},
};
constexpr float kReadoutWidth = 200;

// --- Pairs of kinds that one toggle turns into each other: off is the first, on the second.

struct Twin {
  ObstacleType off;
  ObstacleType on;
  std::string_view label;
};

constexpr Twin kTwins[] = {
    {ObstacleType::Wall, ObstacleType::SpikeWall, "Spikes"},
    {ObstacleType::SeeSaw, ObstacleType::Cross, "Cross"},
    {ObstacleType::SpikeBall, ObstacleType::SpikeBall2, "Scalable"},
};

// --- Kinds that keep their hole in `radius`. Turning the hole on moves some to a newer format,
// and off again back to the first.

struct RadiusHole {
  ObstacleType kind;
  std::string_view id;
  int onVersion;
};

constexpr RadiusHole kRadiusHoles[] = {
    {ObstacleType::SpikeWall, "spikewall", 2},     {ObstacleType::Balloon, "balloon", 0},
    {ObstacleType::Accelerator, "accelerator", 0}, {ObstacleType::PinkBall, "pink", 0},
    {ObstacleType::SpikeBall, "spikeball", 2},     {ObstacleType::SpikeBall2, "spikeball", 2},
};

template <typename Row, size_t N>
const Row* Find(const Row (&rows)[N], ObstacleType kind) {
  const auto found = std::ranges::find(rows, kind, &Row::kind);
  return found == std::end(rows) ? nullptr : found;
}

// One pass of a kind's page. A control that turns the record into a related kind ends the page,
// as the board is rebuilt.
struct Page {
  LevelEditor& editor;
  Obstacle& o;
  // How wide a button grid may be in the editor's window.
  float gridWidth;

  void Rebuild() { editor.UpdateScene(true, true); }

  void Convert(ObstacleType type) {
    LevelEditor::SetObstacleType(o, type);
    Rebuild();
  }

  // The toggle of the twin table; true when it has turned the record into its twin.
  bool TwinToggle() {
    const auto twin = std::ranges::find_if(
        kTwins, [&](const Twin& t) { return t.off == o.type || t.on == o.type; });
    if (twin == std::end(kTwins)) return false;
    bool on = o.type == twin->on;
    if (!imgui::Toggle(twin->label, on)) return false;
    Convert(on ? twin->on : twin->off);
    return true;
  }

  void RadiusHoleToggle() {
    const RadiusHole* row = Find(kRadiusHoles, o.type);
    if (!row) return;
    bool hole = o.radius >= kHoleOnFrom;
    if (!imgui::Toggle(fmt::format("Hole##{}", row->id), hole)) return;
    o.radius = hole ? kHoleSize : 0;
    if (row->onVersion) o.version = hole ? row->onVersion : 1;
    Rebuild();
  }

  // The seesaw and the arc wall keep their hole in the ball radius field instead.
  bool BallRadiusHoleToggle(std::string_view id) {
    bool hole = o.ballRadius() >= kHoleOnFrom;
    if (!imgui::Toggle(fmt::format("Hole##{}", id), hole)) return false;
    o.SetBallRadius(hole ? kHoleSize : 0);
    return true;
  }

  void BitToggle(std::string_view label, bool (Obstacle::*get)() const,
                 void (Obstacle::*set)(bool)) {
    bool on = (o.*get)();
    if (!imgui::Toggle(label, on)) return;
    (o.*set)(on);
    Rebuild();
  }

  // A slider row kept in steps of `kSliderStep`; true when it moved.
  bool StepSlider(std::string_view label, std::string_view name, float& value, float min, float max,
                  float labelWidth, float sliderWidth) {
    imgui::Label(fmt::format("{}: {}", label, Number(value)), labelWidth);
    imgui::SameLine();
    if (!imgui::Slider(name, value, min, max, sliderWidth)) return false;
    value = SnapToAccuracy(value, kSliderStep);
    return true;
  }

  // Pegs, seesaws and crosses turn with a torque kept in `time`, from -1 to 1.
  bool Torque() {
    if (o.time > 1) o.time = 0;
    if (!StepSlider("Torque", "Torque", o.time, -1, 1, 100, 200)) return false;
    Rebuild();
    return true;
  }
};

// --- The kinds with controls of their own.

void WallPage(Page& page) {
  if (page.TwinToggle()) return;
  page.BitToggle("Rounded", &Obstacle::round, &Obstacle::SetRound);
  if (page.o.type == ObstacleType::Wall) {
    page.BitToggle("Breakable", &Obstacle::breakable, &Obstacle::SetBreakable);
  } else {
    page.RadiusHoleToggle();
  }
}

void BoxPage(Page& page) {
  Obstacle& o = page.o;
  bool uniform = o.length == o.height();
  if (!imgui::Toggle("Uniform Scale", uniform)) return;
  // A new box has no height of its own and reads its width as one: it is spelled out first, or
  // the longer width would lengthen the height with it.
  const float height = o.height();
  if (uniform) {
    o.SetHeight(std::min(o.length, height));
    o.length = o.height();
  } else {
    o.SetHeight(height);
    o.length = height * kGolden;
  }
  page.editor.UpdateScene(true, false);
}

void PegPage(Page& page) { page.Torque(); }

void CutHolePage(Page& page) {
  Obstacle& o = page.o;
  const bool circular = o.length == 0 && o.height() == 0;
  if (circular) {
    imgui::Label(fmt::format("Radius:{}", Number(o.radius)), 80);
    imgui::SameLine();
  }
  imgui::Label(WidthAndHeight(o), kReadoutWidth);
  bool round = circular;
  if (imgui::Toggle("Circular", round)) {
    o.SetHeight(0);
    o.length = round ? 0 : 8;
    o.radius = round ? std::max(o.radius, 6.f) : 2;
    return page.editor.UpdateScene(true, false);
  }
  if (!circular) {
    imgui::SameLine();
    // Without a height the hole is a slot as long as its width and as thick as its radius.
    bool sized = o.height() > 0.01f;
    if (imgui::Toggle("Height & Width", sized)) {
      if (!sized) {
        o.SetHeight(0);
        o.radius = 3;
      } else if (o.height() == 0) {
        o.SetHeight(4);
      }
      return page.editor.UpdateScene(true, false);
    }
  }
  bool spline = false;
  if (imgui::Toggle("Spline Hole", spline)) page.Convert(ObstacleType::Hole);
}

void SeeSawPage(Page& page) {
  Obstacle& o = page.o;
  if (o.type == ObstacleType::SeeSaw &&
      page.StepSlider("Offset", "Offset", o.offset, 0, 1, kRowLabelWidth, kRowSliderWidth)) {
    page.Rebuild();
  }
  if (page.Torque()) {
    if (o.type == ObstacleType::Cross) Log("selectedObstacle.time:{}", o.time);
    return;
  }
  if (page.TwinToggle()) return;
  if (page.BallRadiusHoleToggle("seesaw")) page.Rebuild();
}

void PowerUpPage(Page& page) {
  Obstacle& o = page.o;
  const bool admin = GameManager::instance->localDB->isAdmin;
  const int kinds = admin ? static_cast<int>(NamesOf<PowerType>().size()) : kDesignerPowers;
  const int step =
      Arrows("power", fmt::format("{}. {}", o.power + 1, NameOf(static_cast<PowerType>(o.power))));
  if (step != 0) {
    o.power = Cycle(o.power, kinds, step);
    page.Rebuild();
  }
  if (o.power != static_cast<int>(PowerType::ReColor)) return;
  const int colors = GameGlobals::oldPinkBall ? 3 : 4;
  o.colorIndex = Cycle(o.colorIndex, colors, 0);
  const int color = Arrows("recolor", NameOf(static_cast<BallColor>(o.colorIndex)) + " Ball");
  if (color != 0) {
    o.colorIndex = Cycle(o.colorIndex, colors, color);
    page.Rebuild();
  }
}

void BalloonPage(Page& page) {
  Obstacle& o = page.o;
  const int colors = static_cast<int>(std::size(kBalloonColors));
  o.colorIndex = Cycle(o.colorIndex, colors, 0);
  const int step = Arrows("balloon", kBalloonColors[o.colorIndex]);
  if (step != 0) {
    o.colorIndex = Cycle(o.colorIndex, colors, step);
    page.Rebuild();
  }
  page.RadiusHoleToggle();
  bool sticky = o.special;
  if (imgui::Toggle("Sticky", sticky)) {
    Log("GUI.changed,special={} --> {}", o.special, sticky);
    o.special = sticky;
    page.Rebuild();
  }
}

void AcceleratorPage(Page& page) {
  bool second = page.o.version == 2;
  if (imgui::Toggle("Version 2", second)) {
    page.o.version = second ? 2 : 1;
    page.Rebuild();
  }
  page.RadiusHoleToggle();
}

void PinkBallPage(Page& page) {
  page.RadiusHoleToggle();
  imgui::Label(fmt::format("Version:{}", page.o.version));
}

void BeltPage(Page& page) {
  if (page.StepSlider("Speed", "Speed", page.o.offset, -10, 10, kRowLabelWidth, kRowSliderWidth)) {
    page.editor.UpdateScene(true, false);
  }
}

void SpikeBallPage(Page& page) {
  page.RadiusHoleToggle();
  page.TwinToggle();
}

void ArcWallPage(Page& page) {
  page.BitToggle("Breakable", &Obstacle::breakable, &Obstacle::SetBreakable);
  page.BitToggle("Rounded", &Obstacle::round, &Obstacle::SetRound);
  if (page.BallRadiusHoleToggle("arc")) {
    page.o.version = 2;
    page.Rebuild();
  }
}

void WaterBoxPage(Page& page) {
  imgui::Label("Child obstacle:");
  std::vector<std::string_view> names;
  for (const std::string& name : NamesOf<WaterType>()) names.push_back(name);
  const int chosen = imgui::Grid(names, kGridColumns, std::min(kGridWidth, page.gridWidth));
  if (chosen >= 0) {
    page.o.waterType = static_cast<WaterType>(chosen);
    page.Rebuild();
  }
}

void CoinPage(Page& page) {
  Obstacle& o = page.o;
  // The arrows choose the coin's look, which it keeps in `power`. Its value is read from
  // `colorIndex`, so the two move together and a coin pays what it shows; stored levels keep
  // whatever they hold until the designer steps the type.
  const int step =
      Arrows("coin", fmt::format("{}. {}", o.power + 1, NameOf(static_cast<CoinType>(o.power))));
  if (step != 0) {
    o.power = Cycle(o.power, 3, step);
    o.colorIndex = o.power;
    page.Rebuild();
  }
  if (page.editor.levelData->levelType != LevelType::bonusLevel) {
    imgui::WrappedLabel("Is this a bonus level? Change in misc-->level type", 170);
  }
}

struct KindPage {
  ObstacleType kind;
  void (*controls)(Page&);
};

constexpr KindPage kPages[] = {
    {ObstacleType::Wall, WallPage},
    {ObstacleType::SpikeWall, WallPage},
    {ObstacleType::Box, BoxPage},
    {ObstacleType::IceBox, BoxPage},
    {ObstacleType::Peg, PegPage},
    {ObstacleType::CutHole, CutHolePage},
    {ObstacleType::WaterHole, CutHolePage},
    {ObstacleType::SeeSaw, SeeSawPage},
    {ObstacleType::Cross, SeeSawPage},
    {ObstacleType::PowerUp, PowerUpPage},
    {ObstacleType::Balloon, BalloonPage},
    {ObstacleType::Accelerator, AcceleratorPage},
    {ObstacleType::PinkBall, PinkBallPage},
    {ObstacleType::Belt, BeltPage},
    {ObstacleType::SpikeBall, SpikeBallPage},
    {ObstacleType::SpikeBall2, SpikeBallPage},
    {ObstacleType::ArcWall, ArcWallPage},
    {ObstacleType::WaterBox, WaterBoxPage},
    {ObstacleType::Coin, CoinPage},
};

}  // namespace

void LevelEditor::SetupKindControls(Obstacle& o) {
  if (const Readout* readout = Find(kReadouts, o.type)) {
    imgui::Label(readout->text(o), kReadoutWidth);
  }
  Page page{*this, o, widestWindow() - 16};
  if (const KindPage* kind = Find(kPages, o.type)) return kind->controls(page);
  if (IsPolygonKind(o.type)) SetupPolygonControls(o);
}

// Outlines drawn from points: their points, their kind and what they are made of.
void LevelEditor::SetupPolygonControls(Obstacle& o) {
  if (o.path.empty()) o.path = o.GetDefaultPath();
  const bool open = IsOpenPathKind(o.type);
  imgui::Label("Add/Remove Point:", 120);
  imgui::SameLine();
  // An outline keeps a triangle, and an open one a segment.
  if (imgui::Button("-", 30, 0, std::ssize(o.path) > (open ? 2 : 3))) return SubtractPolygonPoint();
  imgui::SameLine();
  if (imgui::Button("+", 30)) return AddPolygonPoint();
  imgui::SameLine();
  if (imgui::Button("x2", 36)) return DoublePolygonPoints();
  // Stored as it moves; the board shows it at its next rebuild.
  imgui::Label(fmt::format("Offset: {}", Number(o.offset)), kRowLabelWidth);
  imgui::SameLine();
  imgui::Slider("Offset", o.offset, 0, 2, 150);
  const auto full = [&] { UpdateScene(true, true); };
  if (o.type == ObstacleType::Ground || o.type == ObstacleType::Rock ||
      o.type == ObstacleType::SplineWall) {
    bool breakable = o.breakable();
    if (imgui::Toggle("Breakable##polygon", breakable)) {
      o.SetBreakable(breakable);
      return full();
    }
  }
  if (o.type == ObstacleType::SplineWall) {
    bool round = o.round();
    if (imgui::Toggle("Rounded##polygon", round)) {
      o.SetRound(round);
      return full();
    }
  }
  struct KindToggle {
    std::string_view label;
    ObstacleType kind;
  };
  std::vector<KindToggle> kinds;
  switch (o.type) {
    case ObstacleType::Ground:
    case ObstacleType::Rock:
      kinds = {{"Spline Ground", ObstacleType::Ground}, {"Spline Rock", ObstacleType::Rock}};
      if (o.type == ObstacleType::Rock) kinds.push_back({"StoneBall", ObstacleType::StoneBall});
      break;
    case ObstacleType::Sand:
    case ObstacleType::Hole:
      kinds = {{"Spline Hole", ObstacleType::Hole}, {"Spline Sand", ObstacleType::Sand}};
      if (o.type == ObstacleType::Hole) kinds.push_back({"Cut Hole", ObstacleType::CutHole});
      break;
    case ObstacleType::SplineWall:
    case ObstacleType::SplineBoard:
      kinds = {{"Spline Wall", ObstacleType::SplineWall},
               {"Spline Board", ObstacleType::SplineBoard}};
      break;
    default:
      break;
  }
  for (const auto& [label, kind] : kinds) {
    bool on = o.type == kind;
    // Switching a kind off again leaves it as it is.
    if (imgui::Toggle(label, on) && on) {
      SetObstacleType(o, kind);
      return full();
    }
  }
  if (o.type == ObstacleType::Hole) {
    o.colorIndex = Cycle(o.colorIndex, 4, 0);
    const std::string name =
        o.colorIndex == 0 ? "None" : NameOf(static_cast<BallColor>(o.colorIndex - 1));
    const int step = Arrows("holecolor", name, 90);
    if (step != 0) {
      o.colorIndex = Cycle(o.colorIndex, 4, step);
      UpdateScene(false, false);
    }
  }
}

void LevelEditor::SetObstacleType(Obstacle& obstacle, ObstacleType type) {
  obstacle.type = type;
  switch (type) {
    case ObstacleType::Balloon:
      obstacle.version = 3;
      break;
    case ObstacleType::Accelerator:
    case ObstacleType::PinkBall:
      obstacle.version = 2;
      break;
    default:
      obstacle.version = 1;
      break;
  }
}

}  // namespace scoopwell
