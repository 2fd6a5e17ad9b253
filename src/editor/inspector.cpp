// LevelEditor: the Edit page, with the controls of the selected ball, cup or obstacle. What
// belongs to one obstacle kind is in inspector_kinds.cpp.

#include <algorithm>
#include <cmath>

#include "core/math/qb_math.h"
#include "core/model/ball_item.h"
#include "core/model/level_data.h"
#include "core/model/obstacle.h"
#include "editor/inspector_rows.h"
#include "editor/level_editor.h"
#include "editor/obstacle_kinds.h"
#include "editor/slider_rows.h"
#include "platform/base/log.h"
#include "platform/input/input.h"
#include "platform/ui/immediate/widgets.h"

namespace scoopwell {

namespace inspector {

// The first remainder can be negative in C++, so count is added before a second one is taken: from
// index 0 of 4, a step of -1 gives -1, then 3. A step of 0 brings a stored index that is out of
// range back into it, which the kind pages rely on. The count must be above zero.
int Cycle(int index, int count, int step) { return ((index + step) % count + count) % count; }

// Returns -1, 0 or 1 for this pass only and leaves the stepping to the caller, which usually hands
// the result to Cycle. The "<" or ">" after the id keeps the two buttons of one row apart.
int Arrows(std::string_view id, std::string_view label, float width) {
  int step = 0;
  if (imgui::Button(fmt::format("<###{} <", id))) step = -1;
  imgui::SameLine(3);
  imgui::Label(label, width);
  imgui::SameLine(3);
  if (imgui::Button(fmt::format(">###{} >", id))) step = 1;
  return step;
}

// For display only: two decimals are kept and trailing zeros fall away, so 2.504 reads "2.5" and 3
// reads "3". The record keeps its full value.
std::string Number(float value) { return fmt::format("{:g}", std::round(value * 100) / 100); }

}  // namespace inspector

namespace {

using inspector::Arrows;
using inspector::Cycle;
using inspector::kRowLabelWidth;
using inspector::kRowSliderWidth;
using inspector::Number;

// While the left Shift key is held a slider row keeps whole units, or whole steps of 5 degrees.
constexpr float kShiftAccuracy = 1;
constexpr float kShiftRotationAccuracy = 5;

// The slider rows, in the order of `LevelEditor::SliderField`.
struct SizeRow {
  // Two rows show the same "Radius: ", so the text cannot serve to identify a slider.
  std::string_view label;
  // What scripts find its slider by.
  std::string_view name;
  // Functions rather than member pointers, because the height and the ball radius are reached
  // through accessors while the other sizes are plain fields.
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
  // The selection is tested again here because a Remove in the inspectors above may have reset it
  // during this same pass.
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
    // A ball and its cup share one record, so this takes the cup away too, just as removing the
    // cup takes the ball. The erase has to come before the reset, since it finds the record by the
    // selected pointer. After the reset `ball` may refer to nothing, hence the return.
    std::erase(levelData->ballItems, selectedBall);
    selectedBall.reset();
    UpdateScene(true, true);
    return;
  }
  imgui::Label(Position(ball.startPos), 200);
  // The record stores the absence of a hole, so the flag is inverted both on reading and on
  // writing.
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
  // Both rows are drawn before either step is applied, so a press on the first does not make the
  // second vanish for a pass.
  if (color != 0 || kind != 0) {
    // A change of kind alone leaves the colour as it was, even a stored pink.
    if (color != 0) {
      // Only three colours take part. A stored index of 3 therefore steps to 1 going forward and
      // to 2 going back.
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

void LevelEditor::SetupObstacleInspector() {
  auto& list = levelData->obstacles;
  const auto found = std::ranges::find(list, selectedObstacle);
  // A record that a clear took away is no longer anyone's to edit.
  if (found == list.end()) return selectedObstacle.reset();
  // The index, the count and the reference below hold only until the list or the selection
  // changes. Each branch that changes either one returns at once, and the next pass works them out
  // again.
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
    // The condition keeps `index + 1` inside the list: with three obstacles, index 2 is the last
    // and fails 2 < 2. The selection points to the record and not to its place, so it follows the
    // swap.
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
  // A selected point of -1 means none, as after a point is removed. The upper bound matters
  // because the index can be larger than this outline allows.
  if (IsPolygonKind(obstacle.type) && selectedPoint_ >= 0 &&
      selectedPoint_ < std::ssize(obstacle.path)) {
    // Outline points are stored relative to the position and before rotation. With the obstacle at
    // (10, 5) turned by 180 degrees, the point (2, 0) is shown at (8, 5).
    shown = obstacle.pos + QBMath::RotateVector(obstacle.path[selectedPoint_], obstacle.rotation);
  }
  imgui::Label(Position(shown), 200);
  SetupKindControls(obstacle);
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

// The slider works on a copy of the value, and the record is written only when the slider moves.
// Merely showing a row thus never snaps a stored size to the accuracy; rotation is the exception,
// as it is wrapped first.
void LevelEditor::SelectSize(SliderField field, float min, float max, float accuracy) {
  if (!selectedObstacle) return;
  Obstacle& o = *selectedObstacle;
  // The field's number is used as the index without a check, so a new field needs its row at the
  // same place in the table.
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
    // Shift replaces the accuracy the caller asked for, even a finer one.
    if (Input::Get().IsHeld(Key::LeftShift)) {
      accuracy = field == SliderField::Rotation ? kShiftRotationAccuracy : kShiftAccuracy;
    }
    row.write(o, SnapToAccuracy(value, accuracy));
  }
  // While the width is dragged, the record and its label follow but the board waits for the
  // release. A move without the pointer held has no release to wait for and refreshes at once. The
  // other sizes refresh on every move.
  const bool refresh = field == SliderField::Length ? (moved && !held) || letGo : moved;
  if (refresh) UpdateScene(true, false);
}

}  // namespace scoopwell
