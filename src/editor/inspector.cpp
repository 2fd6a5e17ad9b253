// LevelEditor: the Edit page, with the controls of the selected ball, cup or obstacle.

#include <algorithm>
#include <cmath>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/math/qb_math.h"
#include "core/model/ball_item.h"
#include "core/model/level_data.h"
#include "core/model/obstacle.h"
#include "data/local_db.h"
#include "editor/level_editor.h"
#include "editor/obstacle_kinds.h"
#include "editor/slider_rows.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/ui/immediate/widgets.h"
#include "play/obstacles/pickups/coin_script.h"
#include "play/powers/power_type.h"

namespace scoopwell {
namespace {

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
// Slider rows: the label's width and the slider's, in window units.
constexpr float kRowLabelWidth = 110;
constexpr float kRowSliderWidth = 250;
// While the left Shift key is held a slider row keeps whole units, or whole steps of 5 degrees.
constexpr float kShiftAccuracy = 1;
constexpr float kShiftRotationAccuracy = 5;

int Cycle(int index, int count, int step) { return ((index + step) % count + count) % count; }

// "<", the label, ">": gives -1, 0 or 1.
int Arrows(std::string_view id, std::string_view label, float width = 70) {
  int step = 0;
  if (imgui::Button(fmt::format("<###{} <", id))) step = -1;
  imgui::SameLine(3);
  imgui::Label(label, width);
  imgui::SameLine(3);
  if (imgui::Button(fmt::format(">###{} >", id))) step = 1;
  return step;
}

std::string Number(float value) { return fmt::format("{:g}", std::round(value * 100) / 100); }

std::string WidthAndRotation(const Obstacle& o) {
  return fmt::format("Width:{} Rot:{}", Number(o.length), Number(o.rotation));
}

// The slider rows, in the order of `LevelEditor::SliderField`.
struct SizeRow {
  std::string_view label;
  // What scripts find its slider by.
  std::string_view name;
  float (*read)(const Obstacle&);
  void (*write)(Obstacle&, float);
};

const SizeRow kSizeRows[] = {
    {"Width: ", "Width", [](const Obstacle& o) { return o.length; },
     [](Obstacle& o, float v) { o.length = v; }},
    {"Height: ", "Height", [](const Obstacle& o) { return o.height(); },
     [](Obstacle& o, float v) { o.SetHeight(v); }},
    {"Rotation: ", "Rotation", [](const Obstacle& o) { return o.rotation; },
     [](Obstacle& o, float v) { o.rotation = v; }},
    {"Radius: ", "Radius", [](const Obstacle& o) { return o.radius; },
     [](Obstacle& o, float v) { o.radius = v; }},
    {"Radius: ", "Ball radius", [](const Obstacle& o) { return o.ballRadius(); },
     [](Obstacle& o, float v) { o.SetBallRadius(v); }},
};

std::string Position(Vec2 position) {
  return fmt::format("Position x:{} y:{}", Number(position.x), Number(position.y));
}

}  // namespace

void LevelEditor::SetupEditMode() {
  if (imgui::Button("Edit Sand")) return SetupSandMode();
  imgui::SameLine();
  if (imgui::Button("Add ball")) addBallMode = true;
  imgui::SameLine();
  if (imgui::Button("Add obstacle")) addObstacleMode = true;
  imgui::SameLine();
  if (imgui::Button("Misc")) miscMode = true;
  if (selectedBall) SetupBallInspector();
  if (selectedBasket) SetupCupInspector();
  if (selectedObstacle) SetupObstacleInspector();
  if (selectedBall || selectedBasket || selectedObstacle) imgui::Toggle("Snap to grid", snapToGrid);
}

void LevelEditor::SetupBallInspector() {
  BallItem& ball = *selectedBall;
  const int step = Arrows("ball", NameOf(ball.ballColor) + " Ball");
  if (step != 0) {
    ball.ballColor = static_cast<BallColor>(Cycle(static_cast<int>(ball.ballColor), 4, step));
    ball.special = true;
    UpdateScene(true, true);
  }
  imgui::SameLine();
  if (imgui::Button("Remove##ball")) {
    std::erase(levelData->ballItems, selectedBall);
    selectedBall.reset();
    UpdateScene(true, true);
    return;
  }
  imgui::Label(Position(ball.startPos), 200);
  bool hole = !ball.noHole;
  if (imgui::Toggle("Hole##ball", hole)) {
    ball.noHole = !hole;
    UpdateScene(true, true);
  }
}

void LevelEditor::SetupCupInspector() {
  BallItem& cup = *selectedBasket;
  // Pink balls have no cup of their own.
  const int color = Arrows("cupcolor", NameOf(cup.basketColor) + " Cup");
  imgui::SameLine();
  const int kind = Arrows("cupkind", NameOf(cup.basketType));
  if (color != 0 || kind != 0) {
    // A change of kind alone leaves the colour as it was, even a stored pink.
    if (color != 0) {
      cup.basketColor = static_cast<BallColor>(Cycle(static_cast<int>(cup.basketColor), 3, color));
    }
    cup.basketType = static_cast<BasketType>(Cycle(static_cast<int>(cup.basketType), 5, kind));
    cup.special = true;
    UpdateScene(true, true);
  }
  if (imgui::Button("Remove##cup")) {
    std::erase(levelData->ballItems, selectedBasket);
    selectedBasket.reset();
    UpdateScene(true, true);
    return;
  }
  imgui::Label(Position(cup.basketPos), 200);
  bool hole = !cup.noBasketHole;
  if (imgui::Toggle("Hole##cup", hole)) {
    cup.noBasketHole = !hole;
    UpdateScene(true, true);
  }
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

void LevelEditor::SetupObstacleInspector() {
  auto& list = levelData->obstacles;
  const auto found = std::ranges::find(list, selectedObstacle);
  // A record that a clear took away is no longer anyone's to edit.
  if (found == list.end()) return selectedObstacle.reset();
  const int index = static_cast<int>(found - list.begin());
  const int count = std::ssize(list);
  Obstacle& obstacle = *selectedObstacle;
  const int step = Arrows("obstacle", fmt::format("{}. {}", index + 1, NameOf(obstacle.type)), 90);
  if (step != 0) {
    selectedObstacle = list[Cycle(index, count, step)];
    UpdateScene(false, false);
    return;
  }
  imgui::SameLine();
  if (imgui::Button("Duplicate")) {
    Log("height of sel obj:{}", obstacle.height());
    auto copy = DuplicateObstacle(obstacle);
    copy->pos = FindFreePos(0, copy->pos, 2);
    Log("height of dup:{}", selectedObstacle->height());
    UpdateScene(true, true);
    return;
  }
  imgui::SameLine();
  if (imgui::Button("Remove##obstacle")) {
    list.erase(list.begin() + index);
    selectedObstacle.reset();
    UpdateScene(true, true);
    return;
  }
  if (obstacle.type != ObstacleType::Peg) {
    imgui::SameLine();
    if (imgui::Button("↑", 0, 0, index < count - 1)) {
      std::swap(list[index], list[index + 1]);
      return UpdateScene(false, false);
    }
    imgui::SameLine();
    if (imgui::Button("↓", 0, 0, index > 0)) {
      std::swap(list[index], list[index - 1]);
      return UpdateScene(false, false);
    }
  }
  // While an outline point is chosen, where that point lies on the board.
  Vec2 shown = obstacle.pos;
  if (IsPolygonKind(obstacle.type) && selectedPoint_ >= 0 &&
      selectedPoint_ < std::ssize(obstacle.path)) {
    shown = obstacle.pos + QBMath::RotateVector(obstacle.path[selectedPoint_], obstacle.rotation);
  }
  imgui::Label(Position(shown), 200);
  SetupKindControls(obstacle);
}

// Each kind shows the controls of what its record means; a toggle that turns the record into a
// related kind ends the page for this pass, as the board is rebuilt.
void LevelEditor::SetupKindControls(Obstacle& o) {
  const auto full = [&] { UpdateScene(true, true); };
  const auto convert = [&](ObstacleType type) {
    SetObstacleType(o, type);
    full();
  };
  const auto holeOn = [&](std::string_view id, float& field, int onVersion = 0) {
    bool hole = field >= kHoleOnFrom;
    if (!imgui::Toggle(fmt::format("Hole##{}", id), hole)) return;
    field = hole ? kHoleSize : 0;
    if (onVersion) o.version = hole ? onVersion : 1;
    full();
  };
  const auto torque = [&]() -> bool {
    if (o.time > 1) o.time = 0;
    imgui::Label(fmt::format("Torque: {}", Number(o.time)), 100);
    imgui::SameLine();
    if (!imgui::Slider("Torque", o.time, -1, 1, 200)) return false;
    o.time = SnapToAccuracy(o.time, kSliderStep);
    full();
    return true;
  };
  switch (o.type) {
    case ObstacleType::Wall:
    case ObstacleType::SpikeWall: {
      imgui::Label(WidthAndRotation(o), 200);
      bool spikes = o.type == ObstacleType::SpikeWall;
      if (imgui::Toggle("Spikes", spikes)) {
        return convert(spikes ? ObstacleType::SpikeWall : ObstacleType::Wall);
      }
      bool round = o.round();
      if (imgui::Toggle("Rounded", round)) {
        o.SetRound(round);
        full();
      }
      if (o.type == ObstacleType::Wall) {
        bool breakable = o.breakable();
        if (imgui::Toggle("Breakable", breakable)) {
          o.SetBreakable(breakable);
          full();
        }
      } else {
        holeOn("spikewall", o.radius, 2);
      }
      break;
    }
    case ObstacleType::Box:
    case ObstacleType::IceBox: {
      imgui::Label(WidthAndRotation(o), 200);
      bool uniform = o.length == o.height();
      if (imgui::Toggle("Uniform Scale", uniform)) {
        if (uniform) {
          o.SetHeight(std::min(o.length, o.height()));
          o.length = o.height();
        } else {
          o.length = o.height() * kGolden;
        }
        UpdateScene(true, false);
      }
      break;
    }
    case ObstacleType::StoneBall:
    case ObstacleType::Bomb:
    case ObstacleType::FireBall:
      imgui::Label(fmt::format("Radius:{}", Number(o.ballRadius())), 200);
      break;
    case ObstacleType::Board:
    case ObstacleType::Trapdoor:
    case ObstacleType::StoneBox:
    case ObstacleType::TriggerFail:
      imgui::Label(WidthAndRotation(o), 200);
      break;
    // Its size is the breakable wall's own.
    case ObstacleType::BreakableWall:
      imgui::Label(fmt::format(" Rot:{}", Number(o.rotation)), 200);
      break;
    case ObstacleType::Peg:
      torque();
      break;
    case ObstacleType::CutHole:
    case ObstacleType::WaterHole: {
      const bool circular = o.length == 0 && o.height() == 0;
      if (circular) {
        imgui::Label(fmt::format("Radius:{}", Number(o.radius)), 80);
        imgui::SameLine();
      }
      imgui::Label(fmt::format("Width:{} Height:{}", Number(o.length), Number(o.height())), 200);
      bool round = circular;
      if (imgui::Toggle("Circular", round)) {
        o.SetHeight(0);
        o.length = round ? 0 : 8;
        o.radius = round ? std::max(o.radius, 6.f) : 2;
        return UpdateScene(true, false);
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
          return UpdateScene(true, false);
        }
      }
      bool spline = false;
      if (imgui::Toggle("Spline Hole", spline)) return convert(ObstacleType::Hole);
      break;
    }
    case ObstacleType::SeeSaw:
    case ObstacleType::Cross: {
      if (o.type == ObstacleType::SeeSaw) {
        imgui::Label(fmt::format("Offset: {}", Number(o.offset)), kRowLabelWidth);
        imgui::SameLine();
        if (imgui::Slider("Offset", o.offset, 0, 1, kRowSliderWidth)) {
          o.offset = SnapToAccuracy(o.offset, kSliderStep);
          full();
        }
      } else {
        imgui::Label(WidthAndRotation(o), 100);
      }
      if (torque()) {
        if (o.type == ObstacleType::Cross) Log("selectedObstacle.time:{}", o.time);
        return;
      }
      bool cross = o.type == ObstacleType::Cross;
      if (imgui::Toggle("Cross", cross)) {
        return convert(cross ? ObstacleType::Cross : ObstacleType::SeeSaw);
      }
      bool hole = o.ballRadius() >= kHoleOnFrom;
      if (imgui::Toggle("Hole##seesaw", hole)) {
        o.SetBallRadius(hole ? kHoleSize : 0);
        return full();
      }
      break;
    }
    case ObstacleType::PowerUp: {
      const bool admin = GameManager::instance->localDB->isAdmin;
      const int kinds = admin ? static_cast<int>(NamesOf<PowerType>().size()) : kDesignerPowers;
      const int step = Arrows(
          "power", fmt::format("{}. {}", o.power + 1, NameOf(static_cast<PowerType>(o.power))));
      if (step != 0) {
        o.power = Cycle(o.power, kinds, step);
        full();
      }
      if (o.power == static_cast<int>(PowerType::ReColor)) {
        const int colors = GameGlobals::oldPinkBall ? 3 : 4;
        o.colorIndex = Cycle(o.colorIndex, colors, 0);
        const int color = Arrows("recolor", NameOf(static_cast<BallColor>(o.colorIndex)) + " Ball");
        if (color != 0) {
          o.colorIndex = Cycle(o.colorIndex, colors, color);
          full();
        }
      }
      break;
    }
    case ObstacleType::Balloon: {
      imgui::Label(fmt::format("Radius:{}", Number(o.ballRadius())), 200);
      o.colorIndex = Cycle(o.colorIndex, 6, 0);
      const int step = Arrows("balloon", kBalloonColors[o.colorIndex]);
      if (step != 0) {
        o.colorIndex = Cycle(o.colorIndex, 6, step);
        full();
      }
      holeOn("balloon", o.radius);
      bool sticky = o.special;
      if (imgui::Toggle("Sticky", sticky)) {
        Log("GUI.changed,special={} --> {}", o.special, sticky);
        o.special = sticky;
        full();
      }
      break;
    }
    case ObstacleType::Accelerator: {
      bool second = o.version == 2;
      if (imgui::Toggle("Version 2", second)) {
        o.version = second ? 2 : 1;
        full();
      }
      holeOn("accelerator", o.radius);
      imgui::Label(fmt::format("Rot:{}", Number(o.rotation)), 100);
      break;
    }
    case ObstacleType::PinkBall:
      imgui::Label(fmt::format("Radius:{}", Number(o.ballRadius())), 200);
      holeOn("pink", o.radius);
      imgui::Label(fmt::format("Version:{}", o.version));
      break;
    case ObstacleType::Belt:
      imgui::Label(fmt::format("Speed: {}", Number(o.offset)), kRowLabelWidth);
      imgui::SameLine();
      if (imgui::Slider("Speed", o.offset, -10, 10, kRowSliderWidth)) {
        o.offset = SnapToAccuracy(o.offset, kSliderStep);
        UpdateScene(true, false);
      }
      break;
    case ObstacleType::SpikeBall:
    case ObstacleType::SpikeBall2: {
      if (o.type == ObstacleType::SpikeBall2) {
        imgui::Label(fmt::format("Radius:{}", Number(o.ballRadius())), 200);
      }
      holeOn("spikeball", o.radius, 2);
      bool scalable = o.type == ObstacleType::SpikeBall2;
      if (imgui::Toggle("Scalable", scalable)) {
        return convert(scalable ? ObstacleType::SpikeBall2 : ObstacleType::SpikeBall);
      }
      break;
    }
    case ObstacleType::Turbine:
    case ObstacleType::Bumper:
      imgui::Label(fmt::format("Rot:{}", Number(o.rotation)), 100);
      imgui::SameLine();
      imgui::Label(fmt::format("Width:{}", Number(o.length)), 100);
      break;
    case ObstacleType::ArcWall: {
      imgui::Label(fmt::format("Rot:{} Length:{} Radius:{}", Number(o.rotation), Number(o.length),
                               Number(o.radius)),
                   200);
      bool breakable = o.breakable();
      if (imgui::Toggle("Breakable", breakable)) {
        o.SetBreakable(breakable);
        full();
      }
      bool round = o.round();
      if (imgui::Toggle("Rounded", round)) {
        o.SetRound(round);
        full();
      }
      bool hole = o.ballRadius() >= kHoleOnFrom;
      if (imgui::Toggle("Hole##arc", hole)) {
        o.SetBallRadius(hole ? kHoleSize : 0);
        o.version = 2;
        full();
      }
      break;
    }
    case ObstacleType::WaterBox: {
      imgui::Label(fmt::format("Width:{} Height:{}", Number(o.length), Number(o.height())), 200);
      imgui::Label("Child obstacle:");
      std::vector<std::string_view> names;
      for (const std::string& name : NamesOf<WaterType>()) names.push_back(name);
      const int chosen =
          imgui::Grid(names, kGridColumns, std::min(kGridWidth, widestWindow() - 16));
      if (chosen >= 0) {
        o.waterType = static_cast<WaterType>(chosen);
        full();
      }
      break;
    }
    case ObstacleType::Coin: {
      // The arrows choose the coin's look, which it keeps in `power`. Its value is read from
      // `colorIndex`, so the two move together and a coin pays what it shows; stored levels keep
      // whatever they hold until the designer steps the type.
      const int step = Arrows(
          "coin", fmt::format("{}. {}", o.power + 1, NameOf(static_cast<CoinType>(o.power))));
      if (step != 0) {
        o.power = Cycle(o.power, 3, step);
        o.colorIndex = o.power;
        full();
      }
      if (levelData->levelType != LevelType::bonusLevel) {
        imgui::WrappedLabel("Is this a bonus level? Change in misc-->level type", 170);
      }
      break;
    }
    default:
      if (IsPolygonKind(o.type)) SetupPolygonControls(o);
      break;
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

void LevelEditor::SelectLength(float min, float max, float accuracy) {
  SelectSize(SliderField::Length, min, max, accuracy);
}

void LevelEditor::SelectHeight(float min, float max, float accuracy) {
  SelectSize(SliderField::Height, min, max, accuracy);
}

void LevelEditor::SelectRotation(float min, float max, float accuracy) {
  SelectSize(SliderField::Rotation, min, max, accuracy);
}

void LevelEditor::SelectRadius(float min, float max, float accuracy) {
  SelectSize(SliderField::Radius, min, max, accuracy);
}

void LevelEditor::SelectBallRadius(float min, float max, float accuracy) {
  SelectSize(SliderField::BallRadius, min, max, accuracy);
}

void LevelEditor::SelectSize(SliderField field, float min, float max, float accuracy) {
  if (!selectedObstacle) return;
  Obstacle& o = *selectedObstacle;
  const SizeRow& row = kSizeRows[static_cast<int>(field)];
  if (field == SliderField::Rotation) o.rotation = WrapRotation(o.rotation, min, max);
  float value = row.read(o);
  imgui::Label(fmt::format("{}{}", row.label, Number(value)), kRowLabelWidth);
  imgui::SameLine();
  const bool moved = imgui::Slider(row.name, value, min, max, kRowSliderWidth);
  // The width rebuilds the board only once the slider is let go, and then always does.
  const bool letGo = imgui::ReleasedAfterEdit();
  const bool held = Input::Get().pointerHeld();
  if (moved) {
    if (Input::Get().IsHeld(Key::LeftShift)) {
      accuracy = field == SliderField::Rotation ? kShiftRotationAccuracy : kShiftAccuracy;
    }
    row.write(o, SnapToAccuracy(value, accuracy));
  }
  const bool refresh = field == SliderField::Length ? (moved && !held) || letGo : moved;
  if (refresh) UpdateScene(true, false);
}

}  // namespace scoopwell
