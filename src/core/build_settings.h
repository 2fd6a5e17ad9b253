// Tells what kind of build this is. The first one made lives for the process.
#pragma once

#include "platform/base/device.h"
#include "platform/scene/scene.h"

namespace scoopwell {

class BuildSettings : public Component {
 public:
  static inline Ref<BuildSettings> instance;

  bool isDevelopmentBuild() const { return Device::Get().isDevelopment(); }

  void OnCreate() override {
    if (instance) {
      node().SetActive(false);
      return;
    }
    instance = this;
    Scene::Get().KeepAcrossScenes(node());
  }
};

}  // namespace scoopwell
