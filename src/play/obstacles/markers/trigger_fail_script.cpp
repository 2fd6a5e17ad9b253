#include "play/obstacles/markers/trigger_fail_script.h"

#include "core/layer_number.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/node.h"
#include "platform/ui/animator.h"
#include "screens/game/game_view.h"

namespace scoopwell {
namespace {

// In board units a second. A faster ball may be just passing through.
constexpr float kStuckSpeed = 7;

}  // namespace

void TriggerFailScript::OnTriggerStay(Collider& other) {
  if (failIsTriggered || other.node().layer() != LayerNumber::Ball) return;
  if (!other.body() || other.body()->speed() >= kStuckSpeed) return;
  GameView::instance->restartButtonAnim->Play("Alert");
  failIsTriggered = true;
}

}  // namespace scoopwell
