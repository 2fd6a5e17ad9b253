/*
 * Hands the fire's progress to the "burning" shader of every mesh from a node down, together with
 * the node's place and direction.
 */
#include "play/elements/fire/charring.h"

#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace scoopwell {

void ShowCharring(const Node& fuel, Charring charring) {
  constexpr std::string_view kShader = "burning";
  const Vec4 burn{charring.blackness, charring.embers, charring.dissolveProgress, 0};
  const Vec4 pose{XY(fuel.position()), Direction(fuel.angle())};
  for (MeshRenderer* renderer : fuel.GetAllInChildren<MeshRenderer>(Search::All)) {
    // Nothing here turns the shadow on again once dissolving has begun.
    if (charring.dissolveProgress > 0) renderer->castsShadows = false;
    for (int i = 0; i < renderer->materialCount(); ++i) {
      Material& material = renderer->material(i);
      // A material without a shader is claimed for good; one with another shader is passed over.
      if (material.shader.empty()) material.shader = kShader;
      if (material.shader != kShader) continue;
      material.parameters["uBurn"] = burn;
      material.parameters["uPose"] = pose;
    }
  }
}

}  // namespace scoopwell
