// Callbacks and events that never reach a destroyed object.
#pragma once

#include <functional>
#include <type_traits>
#include <vector>

#include "platform/base/ref.h"

namespace scoopwell {

using Action = std::function<void()>;

// A callback that runs `function` (a member function of `owner`, or anything callable) only while
// `owner` is alive.
template <typename Owner, typename Function>
auto Bind(Owner* owner, Function function) {
  return [ref = Ref<Owner>(owner), function](auto&&... args) {
    if (!ref) return;
    if constexpr (std::is_member_function_pointer_v<Function>) {
      (ref.get()->*function)(std::forward<decltype(args)>(args)...);
    } else {
      function(std::forward<decltype(args)>(args)...);
    }
  };
}

// Calls its subscribers in the order they subscribed. A subscription ends with its owner.
template <typename... Args>
class Event {
 public:
  template <typename Owner, typename Function>
  void Subscribe(Owner* owner, Function function) {
    Unsubscribe(nullptr);
    subscribers_.push_back({owner, Bind(owner, std::move(function))});
  }

  void Unsubscribe(const Referable* owner) {
    std::erase_if(subscribers_, [owner](const Subscriber& s) { return s.owner.get() == owner; });
  }

  bool hasSubscribers() const {
    for (const Subscriber& subscriber : subscribers_) {
      if (subscriber.owner) return true;
    }
    return false;
  }

  void Raise(Args... args) const {
    // A copy, because a subscriber may change the list or destroy the event.
    for (const Subscriber& subscriber : std::vector(subscribers_)) subscriber.call(args...);
  }

 private:
  struct Subscriber {
    Ref<Referable> owner;
    std::function<void(Args...)> call;
  };
  std::vector<Subscriber> subscribers_;
};

}  // namespace scoopwell
