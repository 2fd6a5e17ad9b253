/*
 * Picks one sideways direction at random and a slight rise or fall when it starts, then moves the
 * texture by that drift in proportion to the frame's time and sets the node's rotation back.
 */
#include "play/ball/soap_script.h"

#include "platform/base/chance.h"
#include "platform/base/time.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

constexpr float kSidewaysDrift = 0.075f;
constexpr float kMostVerticalDrift = 0.05f;

}  // namespace

void SoapScript::OnStart() {
  Chance& chance = Chance::Get();
  move_.x = chance.Range(0.f, 1.f) < 0.5f ? kSidewaysDrift : -kSidewaysDrift;
  move_.y = chance.Range(-kMostVerticalDrift, kMostVerticalDrift);
}

void SoapScript::OnLateFrame() {
  node().Get<MeshRenderer>()->material().offset += move_ * Time::Get().delta();
  node().SetRotation({});
}

}  // namespace scoopwell
