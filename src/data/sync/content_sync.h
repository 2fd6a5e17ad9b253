// Keeps the content file up to date with the game server. `LocalDB` owns it.
#pragma once

#include "platform/base/ref.h"

namespace scoopwell {

class LocalDB;

class ContentSync : public Referable {
 public:
  explicit ContentSync(LocalDB& db) : db_(db) {}

 private:
  LocalDB& db_;
};

}  // namespace scoopwell
