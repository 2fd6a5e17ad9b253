// LevelEditor: picking a ball, cup or obstacle on the board, dragging it, and nudging it with the
// arrow keys. A drag moves the object at once and writes its record when the finger lifts. With
// the left Alt key held the drag takes a copy along and leaves the object; with the left Control
// key held a polygon stays where it is and only its origin moves.

#include <algorithm>
#include <cmath>

#include "core/camera/camera_script.h"
#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/level/level_builder.h"
#include "core/model/ball_item.h"
#include "core/model/obstacle.h"
#include "core/obstacles/obstacle_setup.h"
#include "editor/handle_geometry.h"
#include "editor/level_editor.h"
#include "editor/obstacle_kinds.h"
#include "platform/base/time.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/ui.h"
#include "play/ball/ball_script.h"
#include "play/cups/basket_script.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {
namespace {

// A finger that moves less than this, in board units, for less than this long, only selects.
constexpr float kDeadZone = 0.3f;
constexpr float kDeadSeconds = 0.3f;
// How close to a small object a press still picks it, in board units.
constexpr float kPickRadius = 1.5f;
constexpr float kArrowStep = 1;
constexpr float kFineArrowStep = 0.05f;
// How much room a ball, a pink ball or a spike ball wants to itself, in board units.
constexpr float kRoomAround = 2;
// Sand hides whatever lies in it until the scene is rebuilt when the finger lifts, so a moving
// object is drawn at this depth, just in front of the sand's face.
constexpr float kLiftedDepth = -0.5f;

// Where a node at `depth` behind `board` must stand to be seen in front of the sand at the same
// place on the screen: along the line of sight, so that it stays under the finger.
Vec3 LiftedPosition(Vec2 board, float depth) {
  const Camera* camera = Camera::main();
  if (!camera || depth <= kLiftedDepth) return {board, depth};
  const Vec3 eye = camera->node().position();
  const Vec3 sight = Vec3(board, depth) - eye;
  if (std::abs(sight.z) < 1e-3f) return {board, depth};
  return eye + sight * ((kLiftedDepth - eye.z) / sight.z);
}

GameManager& Game() { return *GameManager::instance; }

bool IsPartOf(const Node* node, const Node& object) {
  for (; node; node = node->parent()) {
    if (node == &object) return true;
  }
  return false;
}

// The room that an obstacle wants to itself while the overlap check is on; 0 for none.
float RoomWanted(const Obstacle& obstacle) {
  switch (obstacle.type) {
    case ObstacleType::PinkBall:
    case ObstacleType::SpikeBall:
      return kRoomAround;
    case ObstacleType::StoneBall:
      return obstacle.ballRadius();
    default:
      return 0;
  }
}

}  // namespace

bool LevelEditor::CheckCircularIntersect(const Node& object, Vec2 position, float radius) {
  const LayerMask layers =
      MaskOf(LayerNumber::Ball, LayerNumber::Basket, LayerNumber::Obstacle, LayerNumber::Drag);
  const auto hits = Physics::Get().OverlapCircle(position, radius - 0.01f, layers);
  return std::ranges::any_of(hits, [&](Collider* c) { return !IsPartOf(&c->node(), object); });
}

Vec2 LevelEditor::SnapDrag(Vec2 point) const {
  return SnapPosition(point, snapToGrid, Input::Get().IsHeld(Key::LeftShift));
}

Vec2 LevelEditor::PointerOnBoard() const {
  return XY(CameraScript::instance->ScreenToBoard(Input::Get().pointerPosition()));
}

ObstacleScript* LevelEditor::DuplicateForDrag(const Obstacle& source) {
  GameManager& game = Game();
  const auto copy = DuplicateObstacle(source);
  const int index = static_cast<int>(levelData->obstacles.size()) - 1;
  Node* node = game.obstacles().SetupObstacle(index, copy, kPlayDepth, ObstacleSetup::kHolePadding,
                                              /*main_dy=*/0);
  auto* script = node ? node->Get<ObstacleScript>() : nullptr;
  if (!script) return nullptr;
  node->SetLayer(LayerNumber::Drag);
  script->editable = true;
  script->Pause();
  return script;
}

void LevelEditor::PickOnBoard() {
  const Input& input = Input::Get();
  if (!CameraScript::instance) return;
  const Vec2 board = PointerOnBoard();
  const auto onKnob = [&] {
    return std::ranges::any_of(knobRects_,
                               [&](const Rect& r) { return r.Contains(input.pointerPosition()); });
  };
  if (input.pointerPressed() && !Ui::Get().IsOverUi(input.pointerPosition()) && !onKnob()) {
    GrabOnBoard(board);
    return;
  }
  if (!drag_.active) return;
  if (input.pointerHeld()) return MoveDragged(board);
  Drag done = std::exchange(drag_, {});
  if (Node* node = done.node.get()) node->SetPosition({done.placed, done.start.z});
  bool changed = done.moving || done.copied;
  if (done.obstacle && done.pivot && done.moving) {
    MovePivot(*done.obstacle, done.target);
  } else if (done.obstacle) {
    // A tap puts an object that was off the grid onto it.
    changed |= HandleAnchor(*done.obstacle) != done.from;
  }
  if (done.ball) changed |= done.ball->startPos != done.from;
  if (done.cup) changed |= done.cup->basketPos != done.from;
  if (changed) UpdateScene(true, true);
}

void LevelEditor::GrabOnBoard(Vec2 board) {
  const Input& input = Input::Get();
  const LayerMask layers = MaskOf(LayerNumber::Drag, LayerNumber::Ball, LayerNumber::BasketBall,
                                  LayerNumber::Obstacle, LayerNumber::Basket);
  drag_ = {};
  // The knob that the finger pressed first, then what lies under it, then the handle whose area
  // it is in, which is all that some objects can be picked by.
  std::vector<Node*> pressed;
  if (Node* knob = HandleUnder(board, /*knobOnly=*/true)) pressed.push_back(knob);
  for (Collider* collider : Physics::Get().OverlapCircle(board, kPickRadius, layers)) {
    pressed.push_back(&collider->node());
  }
  if (Node* handle = HandleUnder(board, /*knobOnly=*/false)) pressed.push_back(handle);
  for (Node* under : pressed) {
    Node& node = *under;
    if (auto* ball = node.GetInParents<BallScript>(); ball && ball->ballItem) {
      drag_ = {.ball = ball->ballItem, .node = &ball->node(), .from = ball->ballItem->startPos};
    } else if (auto* cup = node.GetInParents<BasketScript>(); cup && cup->ballItem) {
      drag_ = {.cup = cup->ballItem, .node = &cup->node(), .from = cup->ballItem->basketPos};
    } else if (auto* obstacle = node.GetInParents<ObstacleScript>();
               obstacle && obstacle->obstacle) {
      if (input.IsHeld(Key::LeftAlt)) {
        ObstacleScript* copy = DuplicateForDrag(*obstacle->obstacle);
        if (!copy) return;
        obstacle = copy;
        drag_.copied = true;
      }
      const Obstacle& record = *obstacle->obstacle;
      drag_.obstacle = obstacle->obstacle;
      drag_.node = &obstacle->node();
      drag_.from = HandleAnchor(record);
      drag_.pivot = IsPolygonKind(record.type) && input.IsHeld(Key::LeftControl);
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
  // The arrows move the whole object again.
  selectedPoint_ = -1;
  drag_.grabbedAt = board;
  drag_.start = drag_.node->position();
  drag_.placed = XY(drag_.start);
  drag_.target = drag_.from;
  drag_.seconds = Time::Get().unscaledNow();
  drag_.active = true;
}

void LevelEditor::MoveDragged(Vec2 board) {
  const Vec2 moved = board - drag_.grabbedAt;
  if (!drag_.moving && (glm::length(moved) >= kDeadZone ||
                        Time::Get().unscaledNow() - drag_.seconds >= kDeadSeconds)) {
    drag_.moving = true;
  }
  // Snapped even before it moves, so that a tap puts an object onto the grid.
  const Vec2 to = SnapDrag(drag_.moving ? drag_.from + moved : drag_.from);
  Node* node = drag_.node.get();
  drag_.target = to;
  drag_.warning = false;
  const bool checked = GameGlobals::checkIntersectInLevelEditor;
  if (drag_.ball) {
    drag_.warning = checked && node && CheckCircularIntersect(*node, to, kRoomAround);
    if (drag_.warning) return;
    drag_.ball->startPos = to;
  }
  if (drag_.cup) drag_.cup->basketPos = to;
  if (drag_.obstacle) {
    // The polygon stays; its origin is placed when the finger lifts.
    if (drag_.pivot) return;
    PlaceAtAnchor(*drag_.obstacle, to);
    const float room = RoomWanted(*drag_.obstacle);
    drag_.warning = checked && node && room > 0 && CheckCircularIntersect(*node, to, room);
  }
  if (!node) return;
  drag_.placed = to;
  node->SetPosition(drag_.moving ? LiftedPosition(to, drag_.start.z) : Vec3(to, drag_.start.z));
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
  } else if (selectedObstacle && selectedPoint_ >= 0 && selectedObstacle->path.size() >= 2) {
    return StepPolygonPoint(step);
  } else if (selectedObstacle) {
    selectedObstacle->pos += step;
  } else {
    return;
  }
  UpdateScene(true, true);
}

}  // namespace scoopwell
