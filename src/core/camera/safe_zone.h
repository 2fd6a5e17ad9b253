// Keeps a panel that fills the canvas clear of the notch and the bottom bar of a tall screen.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class SafeZone : public Component {
 public:
  void UpdatePanel();

  void OnEnable() override { UpdatePanel(); }
  // A window can change its shape at any time.
  void OnFrame() override { UpdatePanel(); }

  // In canvas units.
  float topMargin = 29;
  float bottomMargin = 14;

 private:
  float aspect_ = 0;
};

}  // namespace scoopwell
