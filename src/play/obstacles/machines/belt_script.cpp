#include "play/obstacles/machines/belt_script.h"

#include <algorithm>
#include <cmath>

#include "core/model/obstacle.h"
#include "platform/base/time.h"
#include "platform/physics/collider.h"
#include "platform/physics/contact.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

constexpr float kDepth = 9;
constexpr float kWheelsPerThickness = 5;
// Only a belt as thin as paper would ask for more.
constexpr float kMostWheels = 1000;
// The share of its spin that a round thing loses in a second, for each wheel it touches.
constexpr float kGrip = 6;

}  // namespace

void BeltScript::OnStart() {
  speed_ = obstacle->offset;
  const float thickness = obstacle->height() / 2;
  if (!(obstacle->length > 0 && thickness > 0)) return node().SetActive(false);
  PlaceModels(obstacle->length, thickness);
  AddSmallWheels(obstacle->length, thickness);
}

void BeltScript::PlaceModels(float length, float thickness) {
  const auto place = [&](Node& part, float x, float z, float depth) {
    part.SetLocalPosition({x, 0, z});
    part.SetScale({thickness, thickness, depth});
  };
  place(*wheel1, -length / 2, -4, 1);
  place(*wheel2, length / 2, -3.5f, 1);
  place(*beltHalf1, -length / 2, 0, kDepth);
  place(*beltHalf2, length / 2, 0, kDepth);
  belt->node().SetScale({length, thickness, kDepth});
  belt->material().tiling.x = (speed_ > 0 ? -length : length) / thickness;
}

void BeltScript::AddSmallWheels(float length, float thickness) {
  const int count =
      static_cast<int>(std::min(std::ceil(length * kWheelsPerThickness / thickness), kMostWheels));
  for (int i = 0; i < count; ++i) {
    Node& wheel = node().AddChild("Wheel", wheelPrefab);
    wheel.SetLocalPosition({-length / 2 + i * length / count, 0, 0});
    wheel.SetScale({thickness / 2, thickness / 2, 0.5f});
    wheel.SetAngle(angle_);
    bodies_.push_back(wheel.Get<RigidBody>());
  }
}

void BeltScript::OnStep() {
  angle_ = std::fmod(angle_ + speed_, 360.f);
  wheel1->SetLocalAngle(angle_);
  wheel2->SetLocalAngle(angle_);
  for (RigidBody* body : bodies_) body->MoveRotation(angle_);
  // An arrow is as long as a wheel is wide, so a radian moves them on by half an arrow.
  float& travel = belt->material().offset.x;
  travel = glm::fract(travel - ToRadians(std::abs(speed_)) / 2);
  ObstacleScript::OnStep();
}

void BeltGrip::OnContactStay(const Contact& contact) {
  RigidBody* body = contact.other.body();
  if (!body || !dynamic_cast<CircleCollider*>(&contact.other)) return;
  body->SetAngularVelocity(body->angularVelocity() * (1 - kGrip * Time::Get().step()));
}

}  // namespace scoopwell
