// Shows how far loading has come, on the background of the game's edition.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class Image;
class LoadingController;

class LoadingScreenView : public Component {
 public:
  void OnCreate() override;
  void OnFrame() override;

  void UpdateTimer(float progress);

  Image* _loadingBar = nullptr;
  LoadingController* _controller = nullptr;
  Node* _bg = nullptr;
  Node* _bgChina = nullptr;
};

}  // namespace scoopwell
