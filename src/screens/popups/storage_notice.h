// Tells the player, over every screen, that what happens now is not being kept: the data folder
// takes no more writes.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class StorageNotice : public Component {
 public:
  void OnFrame() override;

  // Shown while the writes fail.
  Node* banner = nullptr;
};

}  // namespace scoopwell
