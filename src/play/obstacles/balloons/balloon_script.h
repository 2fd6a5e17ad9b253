// The balloon of records older than version 2. It neither pops nor sticks.
#pragma once

#include "play/obstacles/balloons/balloon_base.h"

namespace scoopwell {

class BalloonScript : public BalloonBase {
 public:
  // Those that have started since the level was built.
  static inline std::vector<Ref<BalloonScript>> list;

  void OnStart() override;
  void OnStep() override;
  void OnContactBegin(const Contact& contact) override;
};

}  // namespace scoopwell
