// Outside services never answer inside the call that asks. Their stand-ins keep to that by queueing
// their answers here, for the start of the next frame.
#pragma once

#include <utility>
#include <vector>

#include "platform/base/current.h"
#include "platform/base/event.h"

namespace scoopwell {

class Replies : public Current<Replies> {
 public:
  template <typename... Params, typename... Args>
  void Send(std::function<void(Params...)> callback, Args... args) {
    if (callback) queue_.push_back([=] { callback(args...); });
  }

  void Deliver() {
    for (const Action& reply : std::exchange(queue_, {})) reply();
  }

 private:
  std::vector<Action> queue_;
};

}  // namespace scoopwell
