/*
 * Hides the marker's mesh in play and shows it during editing.
 */
#include "play/obstacles/markers/marker_script.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace scoopwell {

void MarkerScript::OnCreate() {
  // Must be read before edit mode moves the node to the drag layer.
  layerInPlay_ = node().layer();
  node().Get<MeshRenderer>()->SetEnabled(false);
}

void MarkerScript::EditModeBegan() {
  ObstacleScript::EditModeBegan();
  node().Get<MeshRenderer>()->SetEnabled(true);
}

void MarkerScript::EditModeEnded() {
  ObstacleScript::EditModeEnded();
  // Comes after the base call, which puts the node on the obstacle layer.
  node().SetLayer(layerInPlay_);
  node().Get<MeshRenderer>()->SetEnabled(false);
}

}  // namespace scoopwell
