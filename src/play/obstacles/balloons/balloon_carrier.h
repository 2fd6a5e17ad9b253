// Something that sticky balloons can be tied to: an obstacle or a ball.
#pragma once

#include <vector>

#include "platform/base/ref.h"

namespace scoopwell {

class Balloon2Script;

class BalloonCarrier {
 public:
  // A balloon is listed only once.
  void AddBalloon(Balloon2Script& balloon);
  void RemoveBalloon(Balloon2Script& balloon);
  // As it leaves play: every balloon lets go of it.
  void ReleaseBalloons() const;

  const std::vector<Ref<Balloon2Script>>& balloons() const { return balloons_; }

 protected:
  ~BalloonCarrier() = default;

 private:
  std::vector<Ref<Balloon2Script>> balloons_;
};

}  // namespace scoopwell
