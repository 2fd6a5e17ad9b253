// A place from which no ball comes back. When one slows down in it, the restart button asks for
// attention, once.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class TriggerFailScript : public Component {
 public:
  void OnTriggerStay(Collider& other) override;

  bool failIsTriggered = false;
};

}  // namespace scoopwell
