// Whether the device can reach the network at all; it says nothing of any one server. This
// stand-in is online unless told otherwise.
#pragma once

#include "platform/base/current.h"

namespace scoopwell {

class Network : public Current<Network> {
 public:
  bool IsReachable() const { return reachable_; }
  void SetReachable(bool reachable) { reachable_ = reachable; }

 private:
  bool reachable_ = true;
};

}  // namespace scoopwell
