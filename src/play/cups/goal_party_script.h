// The celebration over a cup that has caught its ball. It plays once and destroys itself.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class GoalPartyScript : public Component {
 public:
  void OnStart() override;
};

}  // namespace scoopwell
