// A canvas on a 750 x 1334 screen, two pixels to a unit, and a finger.
#pragma once

#include <gmock/gmock.h>

#include "platform/base/device.h"
#include "platform/input/input.h"
#include "platform/scene/scene_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_event.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui.h"

namespace scoopwell {

// Tests give points in canvas units. Finger turns them into pixels, reports the touch and runs a
// frame, so its effect can be checked as soon as the call returns.
class UiFixture : public SceneFixture {
 protected:
  UiFixture() {
    device.screenSize = {750, 1334};
    canvas.Add<Canvas>();
  }

  static Node& AddRect(Node& parent, std::string name, Vec2 position, Vec2 size) {
    Node& node = parent.AddChild(std::move(name));
    RectTransform::Of(node).SetPlacement({.position = position, .sizeDelta = size});
    return node;
  }

  // The input begins its frame before the ui handles it, and the scene runs last, with the
  // outcome.
  void Frame() {
    input.BeginFrame();
    ui.HandleInput();
    RunFrames(1);
  }

  // In canvas units from the middle of the screen.
  Vec2 Pixel(Vec2 point) const { return XY(canvas.ToWorld({point, 0})); }
  void Finger(TouchPhase phase, Vec2 point, int fingerId = 0) {
    input.ReportTouch(fingerId, phase, Pixel(point));
    Frame();
  }
  // Needs at least one point. The first is both where the finger lands and the first move, so a
  // tap takes three frames in one place: began, moved, ended.
  void Stroke(const std::vector<Vec2>& points) {
    Finger(TouchPhase::Began, points.front());
    for (const Vec2& point : points) Finger(TouchPhase::Moved, point);
    Finger(TouchPhase::Ended, points.back());
  }
  void Tap(Vec2 point) { Stroke({point}); }

  std::vector<std::string> ControlNames() {
    std::vector<std::string> names;
    for (const ControlInfo& control : ui.Controls()) names.push_back(control.name);
    return names;
  }

  Device device{Settings{}};
  Input input;
  Ui ui;
  // Refers to a node in the scene of the base class, which is built before these members.
  Node& canvas = scene.top().AddChild("Canvas");
};

}  // namespace scoopwell
