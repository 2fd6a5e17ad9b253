/*
 * Searches once at the start, outside the editor, for bodies in reach, and ties its own body to
 * each with a joint. How many it finds decides the look and the body type: static with fewer than
 * two, dynamic with two. `Connect` stores each arm's angle against its body, and the late frame
 * uses that to keep the arm turning with it.
 */
#include "play/obstacles/hinged/hinge_script.h"

#include "core/game_manager.h"
#include "core/math/qb_math.h"
#include "editor/level_editor.h"
#include "platform/physics/collider.h"
#include "platform/physics/joint.h"
#include "platform/physics/physics.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "play/ball/ball_script.h"

namespace scoopwell {
namespace {

constexpr float kReach = 1.5f;
constexpr float kFixedDepthScale = 1.2f;
constexpr float kMovingDepthScale = 0.6f;

}  // namespace

void HingeScript::OnStart() {
  if (!LevelEditor::IsEditing()) CheckAndSetupHingeJoints();
}

// One for each arm, at most.
std::vector<Collider*> HingeScript::FindColliders() const {
  auto found = Physics::Get().OverlapCircle(XY(node().position()), kReach, hingeLayerMask);
  // Drops colliders that have no body to join, the hinge's own body, and balls.
  std::erase_if(found, [&](const Collider* collider) {
    const RigidBody* body = collider->body();
    return !body || body == rigidBody || body->node().Get<BallScript>();
  });
  if (found.size() > arms.size()) found.resize(arms.size());
  // Hinges do not hang from each other.
  if (found.size() == 1 && found[0]->body()->node().Get<HingeScript>()) found.clear();
  return found;
}

void HingeScript::CheckAndSetupHingeJoints() {
  const std::vector<Collider*> found = FindColliders();
  isFixed = found.size() < arms.size();
  const bool inside = !found.empty() && found[0]->bounds().Contains(XY(node().position()));
  // When the hinge lies within the first body's bounds, a solid collider would push against what
  // it holds.
  thisCollider->SetTrigger(inside);

  const MaterialPtr& material = isFixed ? fixedMaterial : movingMaterial;
  knuckle->SetMaterial(material);
  for (std::size_t i = 0; i < found.size(); ++i) {
    Connect(arms[i], *found[i]);
    arms[i].model->SetMaterial(material);
    // The late frame only switches arms off, so they are switched on here. A lone arm stays hidden
    // when the hinge lies within its body.
    arms[i].model->node().SetActive(!isFixed || !inside);
  }

  knuckle->node().SetScale({1, 1, isFixed ? kFixedDepthScale : kMovingDepthScale});
  rigidBody->SetType(isFixed ? BodyType::Static : BodyType::Dynamic);
  if (GameManager::instance->physicsPaused) Pause();
}

void HingeScript::Connect(Arm& arm, const Collider& collider) {
  RigidBody& body = *collider.body();
  node().Add<HingeJoint>().SetConnectedBody(&body);

  const Vec2 center = XY(node().position());
  const Rect bounds = collider.bounds();
  // Inside the bounds the arm points at their middle, outside at their nearest point. From (0, 0),
  // bounds from (1, -1) to (3, 1) give (1, 0).
  const Vec2 aim =
      bounds.Contains(center) ? bounds.center() : glm::clamp(center, bounds.min, bounds.max);
  arm.connected = body;
  // An arm at 90 on a body at 30 is stored as 60, and shows at 80 once the body has turned to 20.
  arm.angle = QBMath::GetAngle(aim.x - center.x, aim.y - center.y) - body.rotation();
}

void HingeScript::OnLateFrame() {
  for (const Arm& arm : arms) {
    Node& model = arm.model->node();
    if (!arm.connected || !arm.connected->running()) {
      model.SetActive(false);
      continue;
    }
    model.SetAngle(arm.connected->rotation() + arm.angle);
    const float reach = glm::distance(arm.connected->position(), rigidBody->position());
    if (!isFixed) model.SetScale({reach, 1, 1});
  }
}

}  // namespace scoopwell
