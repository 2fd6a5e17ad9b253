// A scene with physics, and the few things that its tests are built from.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/base/time.h"
#include "platform/physics/contact.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene.h"

namespace scoopwell {

// Notes "B" and "E" for a contact that begins and ends, "b" and "e" for a trigger.
class ContactNotes : public Component {
 public:
  void OnContactBegin(const Contact& contact) override {
    notes += 'B';
    if (onBegin) onBegin(contact);
  }
  void OnContactStay(const Contact&) override { ++stays; }
  void OnContactEnd(const Contact&) override { notes += 'E'; }
  void OnTriggerBegin(Collider&) override { notes += 'b'; }
  void OnTriggerEnd(Collider&) override { notes += 'e'; }

  std::string notes;
  int stays = 0;
  std::function<void(const Contact&)> onBegin;
};

class PhysicsFixture : public testing::Test {
 protected:
  static std::vector<Vec2> Slab(float left, float right, float top = 0) {
    return {{left, top - 4}, {right, top - 4}, {right, top}, {left, top}};
  }
  // Open at the top, 4 wide inside, with its floor at y = 0.
  static std::vector<Vec2> Bowl() {
    return {{-4, -2}, {4, -2}, {4, 5}, {2, 5}, {2, 0}, {-2, 0}, {-2, 5}, {-4, 5}};
  }

  Node& AddNode(Vec2 position = {}, Node* parent = nullptr) {
    Node& node = (parent ? *parent : scene.top()).AddChild("Thing");
    node.SetPosition2D(position);
    return node;
  }
  PolygonCollider& AddGround(std::vector<Vec2> outline = Slab(-50, 50)) {
    return AddNode().Add<PolygonCollider>(std::move(outline));
  }
  RigidBody& AddBall(Vec2 position, Node* parent = nullptr) {
    Node& node = AddNode(position, parent);
    node.Add<CircleCollider>(1);
    return node.Add<RigidBody>();
  }

  void RunFrame(double seconds) {
    time.BeginFrame(seconds);
    scene.Update([&] { physics.Step(time.step()); });
    scene.EndFrame();
  }
  void RunSteps(int count) {
    for (int i = 0; i < count; ++i) RunFrame(time.step());
  }

  static testing::AssertionResult Near(Vec2 actual, Vec2 expected, float tolerance = 0.03f) {
    if (glm::distance(actual, expected) <= tolerance) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "it is " << actual.x << ", " << actual.y;
  }

  Time time;
  Physics physics;
  Scene scene;
};

}  // namespace scoopwell
