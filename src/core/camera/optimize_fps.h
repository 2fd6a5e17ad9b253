// Measures the frame rate and steps the graphics quality to suit it: once when the first
// measurement is in, and then at each level set-up. Can also show the rate and a short log.
#pragma once

#include <deque>
#include <string>

#include "platform/render/quality.h"
#include "platform/scene/component.h"

namespace scoopwell {

class Light;
class Text;

class OptimizeFPS : public Component {
 public:
  static inline Ref<OptimizeFPS> instance;

  void UpdateForQuality(Quality newQuality);
  void UpdateQualityBasedOnCurrentFPS();

  void StartShowFPS();
  void ToggleShowFPS();
  void AddToMiniLog(std::string message);

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;

  Quality quality = Quality::High;
  // Smoothed over about a hundred frames.
  float fps = 60;

  // Set by the scene, which also gives this node a canvas for the readouts.
  Ref<Node> spotlight;
  Ref<Light> sun;
  bool miniLogVisible = false;

 private:
  Ref<Text> debugText_;
  Ref<Text> miniLogText_;
  std::deque<std::string> miniLog_;
  int counter_ = 0;
};

}  // namespace scoopwell
