// The base of the engine's modules, of which a process has one each: `Time::Get()`,
// `Physics::Get()`. Making a module makes it the current one, so the `Engine` owns them all in the
// game while a test can make just those it needs.
#pragma once

#include "platform/base/log.h"

namespace scoopwell {

template <typename T>
class Current {
 public:
  Current(const Current&) = delete;
  Current& operator=(const Current&) = delete;

  static T& Get() {
    if (!current_) Fatal(__PRETTY_FUNCTION__);
    return *static_cast<T*>(current_);
  }

 protected:
  Current() {
    if (current_) Fatal(__PRETTY_FUNCTION__);
    current_ = this;
  }
  ~Current() { current_ = nullptr; }

 private:
  static inline Current* current_ = nullptr;
};

}  // namespace scoopwell
