/*
 * Each sign hands its own node to the main view in the late frame, as long as there is a main
 * view.
 */
#include "play/obstacles/logo_scripts.h"

#include "platform/scene/node.h"
#include "screens/menu/main_view.h"

namespace scoopwell {

void LogoScript::Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) {
  ObstacleScript::Setup(std::move(record), obstacleIndex);
  // Comes after the base setup so that the sign ends up at scale one, whatever that setup did.
  node().SetScale(Vec3(1));
}

Vec2 LogoScript::SizeOf(const Node& node) {
  const auto* sign = node.Get<LogoScript>();
  return sign ? sign->size : Vec2();
}

void LogoScoopScript::OnLateFrame() {
  if (MainView::instance) MainView::instance->UpdateLogoScoop(node());
}

void LogoWellScript::OnLateFrame() {
  if (MainView::instance) MainView::instance->UpdateLogoWell(node());
}

void LogoChinaScript::OnLateFrame() {
  if (MainView::instance) MainView::instance->UpdateLogoChina(node());
}

}  // namespace scoopwell
