// LevelEditor: picking a ball, cup or obstacle on the board, dragging it, and nudging it with the
// arrow keys. A drag moves the object at once and writes its record when the finger lifts.

#include <algorithm>
#include <cmath>

#include "core/camera/camera_script.h"
#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/model/ball_item.h"
#include "core/model/obstacle.h"
#include "editor/level_editor.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/ui/ui.h"
#include "play/ball/ball_script.h"
#include "play/cups/basket_script.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {
namespace {

// A finger that moves less than this, in board units, only selects.
constexpr float kDeadZone = 0.3f;
// How close to a small object a press still picks it, in board units.
constexpr float kPickRadius = 1.5f;
constexpr float kArrowStep = 1;
constexpr float kFineArrowStep = 0.05f;

// Halves go to the even neighbour, as the stored levels were made.
float RoundTo(float value, float step) { return step * std::nearbyint(value / step); }

}  // namespace

Vec2 LevelEditor::SnapDrag(Vec2 point) const {
  const bool shift = Input::Get().IsHeld(Key::LeftShift);
  // The grid and Shift together give half units, either alone whole units.
  const float step = snapToGrid && shift ? 0.5f : (snapToGrid || shift ? 1 : 0.01f);
  return {RoundTo(point.x, step), RoundTo(point.y, step)};
}

void LevelEditor::PickOnBoard() {
  const Input& input = Input::Get();
  if (!CameraScript::instance) return;
  const Vec2 board = XY(CameraScript::instance->ScreenToBoard(input.pointerPosition()));
  const auto onKnob = [&] {
    return std::ranges::any_of(knobRects_,
                               [&](const Rect& r) { return r.Contains(input.pointerPosition()); });
  };
  if (input.pointerPressed() && !Ui::Get().IsOverUi(input.pointerPosition()) && !onKnob()) {
    const LayerMask layers = MaskOf(LayerNumber::Drag, LayerNumber::Ball, LayerNumber::BasketBall,
                                    LayerNumber::Obstacle, LayerNumber::Basket);
    drag_ = {};
    for (Collider* collider : Physics::Get().OverlapCircle(board, kPickRadius, layers)) {
      Node& node = collider->node();
      if (auto* ball = node.GetInParents<BallScript>(); ball && ball->ballItem) {
        drag_ = {ball->ballItem, {}, nullptr, &ball->node(), ball->ballItem->startPos};
      } else if (auto* cup = node.GetInParents<BasketScript>(); cup && cup->ballItem) {
        drag_ = {{}, cup->ballItem, nullptr, &cup->node(), cup->ballItem->basketPos};
      } else if (auto* obstacle = node.GetInParents<ObstacleScript>();
                 obstacle && obstacle->obstacle) {
        drag_ = {{}, {}, obstacle->obstacle, &obstacle->node(), obstacle->obstacle->pos};
      } else {
        continue;
      }
      break;
    }
    if (!drag_.node) return;
    ClearSelection();
    selectedBall = drag_.ball;
    selectedBasket = drag_.cup;
    selectedObstacle = drag_.obstacle;
    drag_.grabbedAt = board;
    drag_.active = true;
    return;
  }
  if (!drag_.active) return;
  const Vec2 moved = board - drag_.grabbedAt;
  if (input.pointerHeld()) {
    if (!drag_.moving && glm::length(moved) < kDeadZone) return;
    drag_.moving = true;
    const Vec2 to = SnapDrag(drag_.from + moved);
    if (drag_.ball) drag_.ball->startPos = to;
    if (drag_.cup) drag_.cup->basketPos = to;
    if (drag_.obstacle) drag_.obstacle->pos = to;
    if (Node* node = drag_.node.get()) node->SetPosition2D(to);
    return;
  }
  const bool moved_ = drag_.moving;
  drag_ = {};
  if (moved_) UpdateScene(true, true);
}

void LevelEditor::CheckArrowKeys() {
  const Input& input = Input::Get();
  if (Ui::Get().IsTyping()) return;
  const bool fine = input.IsHeld(Key::LeftShift) || input.IsHeld(Key::RightShift);
  const float size = fine ? kFineArrowStep : kArrowStep;
  Vec2 step{0, 0};
  if (input.WasPressed(Key::Up)) step.y += size;
  if (input.WasPressed(Key::Down)) step.y -= size;
  if (input.WasPressed(Key::Left)) step.x -= size;
  if (input.WasPressed(Key::Right)) step.x += size;
  if (step == Vec2(0, 0)) return;
  if (selectedBall) {
    selectedBall->startPos += step;
  } else if (selectedBasket) {
    selectedBasket->basketPos += step;
  } else if (selectedObstacle) {
    selectedObstacle->pos += step;
  } else {
    return;
  }
  UpdateScene(true, true);
}

}  // namespace scoopwell
