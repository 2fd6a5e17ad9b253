// Lets the texture of the `MeshRenderer` beside it drift like the film of a soap bubble, and keeps
// it upright while the bubble rolls.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class SoapScript : public Component {
 public:
  void OnStart() override;
  void OnLateFrame() override;

 private:
  // In textures a second.
  Vec2 move_;
};

}  // namespace scoopwell
