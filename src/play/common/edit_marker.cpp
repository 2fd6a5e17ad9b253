/*
 * Makes the owner's wire cube on the first call; while that cube exists, later calls return at
 * once and their scale and position have no effect.
 */
#include "play/common/edit_marker.h"

#include "core/prefab_manager.h"
#include "platform/scene/node.h"

namespace scoopwell {

void MarkForEditing(Component& owner, Ref<Node>& wireframe, Vec3 scale, Vec3 position) {
  if (wireframe) return;
  wireframe = PrefabManager::instance->GetInstance("WireframeCube", &owner.node());
  if (!wireframe) return;
  wireframe->SetName("wireframe");
  wireframe->SetLocalPosition(position);
  wireframe->SetLocalRotation({});
  wireframe->SetScale(scale);
}

}  // namespace scoopwell
