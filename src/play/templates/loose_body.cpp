/*
 * Gives a script's node the layer, tag, knocking sounds and body of a loose obstacle, and returns
 * the body so that the caller can finish it.
 */
#include "play/templates/loose_body.h"

#include "core/layer_number.h"
#include "platform/scene/node.h"
#include "play/common/surface_sounds.h"
#include "play/common/tags.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {

RigidBody& AddLooseBody(ObstacleScript& script, std::string_view tag) {
  Node& node = script.node();
  node.SetLayer(LayerNumber::Obstacle);
  node.SetTag(std::string(tag));
  // Wood alone floats.
  script.floatsInWater = tag == tags::kWood;
  script.sounds = &SurfaceSounds::AddTo(node, /*rolls=*/false);
  return node.Add<RigidBody>();
}

}  // namespace scoopwell
