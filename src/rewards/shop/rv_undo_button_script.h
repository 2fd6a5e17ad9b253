// The shop's offer of undos for a video. It says how many, or that there is no video; the shop
// plays the video and pays.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class Button;
class Text;

class RVUndoButtonScript : public Component {
 public:
  void Setup();

  void OnStart() override { Setup(); }

  Button* button = nullptr;
  Text* titleLabel = nullptr;
  Text* amountLabel = nullptr;
};

}  // namespace scoopwell
