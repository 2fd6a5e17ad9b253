// The player's account on the game server. `LocalDB` owns it.
#pragma once

#include "platform/base/ref.h"

namespace scoopwell {

class LocalDB;

class Account : public Referable {
 public:
  explicit Account(LocalDB& db) : db_(db) {}

 private:
  LocalDB& db_;
};

}  // namespace scoopwell
