// Moves the view up and down the stage world: after a finger, gliding, or snapping to a section.
// Heights are world units. It sits beside the start view.
#pragma once

#include <optional>

#include "platform/scene/component.h"

namespace scoopwell {

class StartView;

class WorldScroll : public Component {
 public:
  // To the middle of the section, or to the ball when that is in it and nearer. A `forced` scroll
  // prefers the ball, and is a slow drift.
  void ScrollToIndex(int toIndex, bool forced);
  // Turns the running scroll towards the section's gate.
  void ScrollToGate(int toIndex);
  // Keeps `posY` inside the world, and brings the camera and the banner into step with it.
  void UpdateScroll();

  void OnLateFrame() override;

  // The height that the camera looks at, and how far it moves in a frame.
  float posY = 0;
  float moveY = 0;
  // A fling aims at where this many frames would take it.
  float speedFactor = 13;
  // The section that the view is at or on its way to.
  int index = 0;
  StartView* view = nullptr;

 private:
  void Drag();
  void Fling();
  void FollowAutoScroll();
  void StartAutoScroll(float toPosY, float extraSeconds);
  float lookAhead() const { return posY + speedFactor * moveY; }

  // Where on the ground the finger was last, from the camera's height.
  std::optional<float> fingerY_;
  bool autoScroll_ = false;
  bool forced_ = false;
  float fromPosY_ = 0;
  float toPosY_ = 0;
  float fromTime_ = 0;
  float scrollDuration_ = 0;
};

}  // namespace scoopwell
