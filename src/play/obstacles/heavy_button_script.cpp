/*
 * Builds a bar from two round ends and a middle piece, paints it after its menu button and hands
 * its node to the menu in each late frame. The obstacle's index doubles as the button's. With no
 * menu, the paint and the hand-over are left out.
 */
#include "play/obstacles/heavy_button_script.h"

#include <algorithm>

#include "core/model/obstacle.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "screens/menu/main_view.h"

namespace scoopwell {
namespace {

// The bar is a darker shade of its button.
constexpr float kShade = 0.7f;

}  // namespace

void HeavyButtonScript::Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) {
  buttonIndex = obstacleIndex;
  // The record is moved away here, so the lines below read it through `obstacle`.
  ObstacleScript::Setup(std::move(record), obstacleIndex);
  const float length = std::max(obstacle->length, 0.f);
  const float diameter = 2 * std::max(obstacle->radius, 0.f);
  // The length runs between the centres of the ends: length 4 and radius 1 put them at -2 and 2,
  // and the bar is 6 long.
  leftCylinder->SetLocalPosition({-length / 2, 0, 0});
  rightCylinder->SetLocalPosition({length / 2, 0, 0});
  for (Node* end : {leftCylinder, rightCylinder}) end->SetScale({diameter, diameter, 1});
  midCube->SetScale({length, diameter, 1});
  if (!MainView::instance) return;
  const Color paint = MainView::instance->GetButtonColor(buttonIndex) * kShade;
  for (Node* part : {leftCylinder, rightCylinder, midCube}) {
    part->Get<MeshRenderer>()->material().color = paint;
  }
}

void HeavyButtonScript::OnLateFrame() {
  if (MainView::instance) MainView::instance->UpdateButton(node(), buttonIndex);
}

Vec2 HeavyButtonScript::Size() const {
  const float diameter = 2 * std::max(obstacle->radius, 0.f);
  return Vec2(std::max(obstacle->length, 0.f) + diameter, diameter) * XY(node().scale());
}

}  // namespace scoopwell
