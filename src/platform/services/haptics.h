// The device's vibration motor. This stand-in has none, and counts what was asked of it.
#pragma once

#include "platform/base/current.h"

namespace scoopwell {

class Haptics : public Current<Haptics> {
 public:
  void MediumImpact() { ++impacts_; }
  int impacts() const { return impacts_; }

 private:
  int impacts_ = 0;
};

}  // namespace scoopwell
