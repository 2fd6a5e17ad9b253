// The sand area of a basketball level: the pile that the balls start in. A ball that rolls out of
// it is replaced a moment later, once, with the pile filled up again.
#pragma once

#include <vector>

#include "platform/scene/component.h"

namespace scoopwell {

class BallScript;

class SandScript : public Component {
 public:
  void OnTriggerBegin(Collider& other) override;
  void OnTriggerEnd(Collider& other) override;

  // The balls inside it now.
  std::vector<Ref<BallScript>> ballList;
};

}  // namespace scoopwell
