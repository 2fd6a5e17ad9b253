// A fixture that waits for real replies: for a server that a test scripts itself.
#pragma once

#include "platform/net/http.h"

namespace scoopwell {

template <typename Fixture>
class WithReplies : public Fixture {
 protected:
  // Until every post has been answered.
  void Settle() {
    do this->Drive("wait 0.05");
    while (Http::Get().busy());
    this->Drive("wait 0.05");
  }
};

}  // namespace scoopwell
