/*
 * Turns each frame's touches into hook calls, with one `Press` per finger. A press belongs to the
 * node it hit until the finger lifts, which may click, or until it travels far enough to be handed
 * to a draggable node at or above it. Hooks can change the scene, so what lies under a finger is
 * looked up afresh each time it matters.
 */
#include "platform/ui/pointer_router.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/survey.h"

namespace scoopwell {
namespace {

// A finger that has gone this many canvas units is no longer tapping.
constexpr float kTravelThreshold = 8;

// Any hook may destroy the node or change its components.
void Send(Node* node, void (Component::*hook)(const PointerEvent&), const PointerEvent& event) {
  if (!node) return;
  // The list is gathered before the first call, so a hook that adds or removes components does not
  // upset the loop. Each one is checked again just before its turn.
  std::vector<Ref<Component>> components;
  for (int i = 0; i < node->componentCount(); ++i) components.emplace_back(node->component(i));
  for (Component* component : components) {
    if (component && component->running()) (component->*hook)(event);
  }
}

// The search begins with the node itself, and the nearest draggable one wins.
Node* DraggableAbove(Node* node) {
  for (; node; node = node->parent()) {
    for (int i = 0; i < node->componentCount(); ++i) {
      const auto* area = dynamic_cast<const TouchArea*>(&node->component(i));
      if (area && area->draggable && area->running()) return node;
    }
  }
  return nullptr;
}

// The topmost hit must be this very node; a child that covers it counts as having left it.
bool Reaches(Vec2 position, const Node* node) {
  return node && Survey().HitAnything(position).node == node;
}

}  // namespace

void PointerRouter::Update() {
  // Ended presses go only now, one update late, so `OwnsFinger` still answers for them in the
  // frame they end.
  std::erase_if(presses_, [](const auto& entry) { return entry.second.lifted; });
  for (const Touch& touch : Input::Get().touches()) {
    if (touch.phase == TouchPhase::Began) {
      Begin(touch);
    } else if (const auto entry = presses_.find(touch.fingerId); entry != presses_.end()) {
      Press& press = entry->second;
      const PointerEvent event{touch.fingerId, touch.position, touch.delta};
      // Moving comes before ending, so a last jump past the threshold becomes a drag and not a
      // click.
      if (touch.delta != Vec2()) Move(press, event);
      if (touch.lifted()) End(press, event, touch.phase == TouchPhase::Canceled);
    }
  }
}

bool PointerRouter::OwnsFinger(int fingerId) const {
  const auto entry = presses_.find(fingerId);
  return entry != presses_.end() && entry->second.onUi;
}

void PointerRouter::Begin(const Touch& touch) {
  presses_.erase(touch.fingerId);
  const Survey::Hit hit = Survey().HitAnything(touch.position);
  // A second finger on the same control would make it act twice.
  const bool taken = std::ranges::any_of(
      presses_, [&](const auto& other) { return other.second.pressed == hit.node; });
  // `onUi` is kept even when the node is taken: the finger still belongs to the UI but calls no
  // hooks.
  const Press& press =
      presses_[touch.fingerId] = {touch.position, hit.onUi, taken ? nullptr : hit.node};

  // Compares with the node hit, not the one pressed, so a second finger on a field does not end
  // its editing.
  InputField::ForEach([&](InputField& field) {
    if (&field.node() != hit.node) field.EndEditing();
  });
  Send(press.pressed, &Component::OnPointerDown, {touch.fingerId, touch.position, {}});
}

void PointerRouter::Move(Press& press, const PointerEvent& event) {
  // Pixels become canvas units: at a scale factor of 2, 16 pixels are exactly 8 units and still a
  // tap, while 20 pixels are 10 and start to travel.
  const float distance = glm::distance(event.position, press.start) / Canvas::scaleFactor();
  if (!press.travelled && distance > kTravelThreshold) BeginTravel(press, event);
  Send(press.dragged, &Component::OnDrag, event);

  // Once travel has emptied `pressed`, this is true and the hook goes to nobody. A finger that
  // returns clears `left`, so it can exit again.
  const bool left = !Reaches(event.position, press.pressed);
  if (left && !press.left) Send(press.pressed, &Component::OnPointerExit, event);
  press.left = left;
}

void PointerRouter::BeginTravel(Press& press, const PointerEvent& event) {
  press.travelled = true;
  // Off the UI there is nothing to drag, yet the press is still given up below.
  Node* draggable = press.onUi ? DraggableAbove(press.pressed) : nullptr;
  // With nothing to drag, a finger may wander about on a button.
  if (press.onUi && !draggable) return;

  const bool taken = std::ranges::any_of(
      presses_, [&](const auto& other) { return other.second.dragged == draggable; });
  // If another finger already drags that node, this press goes on with neither a pressed nor a
  // dragged node.
  if (!taken) press.dragged = draggable;
  if (!press.left) Send(press.pressed, &Component::OnPointerExit, event);
  Send(press.pressed, &Component::OnPointerUp, event);
  press.pressed = nullptr;
  Send(press.dragged, &Component::OnDragBegin, event);
}

void PointerRouter::End(Press& press, const PointerEvent& event, bool canceled) {
  press.lifted = true;
  // Decided before any hook runs, since a hook may change what lies under the finger.
  const bool clicks = !canceled && Reaches(event.position, press.pressed);
  if (!clicks && !press.left) Send(press.pressed, &Component::OnPointerExit, event);
  Send(press.pressed, &Component::OnPointerUp, event);
  if (clicks) Send(press.pressed, &Component::OnPointerClick, event);
  Send(press.dragged, &Component::OnDragEnd, event);
  press.pressed = press.dragged = nullptr;
}

}  // namespace scoopwell
