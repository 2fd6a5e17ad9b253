/*
 * Replaces the material's whole parameter list with the two colours, so a changed colour shows
 * only after another call.
 */
#include "play/board/gradient_controller.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace scoopwell {

void GradientController::SetMaterialGradient() {
  node().Get<MeshRenderer>()->material().parameters = {{"uTopColor", ToVec4(topColor)},
                                                       {"uBottomColor", ToVec4(bottomColor)}};
}

}  // namespace scoopwell
