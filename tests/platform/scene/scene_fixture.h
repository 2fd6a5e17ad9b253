// A scene with a clock and nothing else: the base of the tests of one engine module.
#pragma once

#include <gtest/gtest.h>

#include "platform/base/time.h"
#include "platform/scene/scene.h"

namespace scoopwell {

class SceneFixture : public testing::Test {
 protected:
  static constexpr double kFrameSeconds = 1.0 / 60;

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      time.BeginFrame(kFrameSeconds);
      scene.Update();
      scene.EndFrame();
    }
  }

  Time time;
  Scene scene;
};

}  // namespace scoopwell
