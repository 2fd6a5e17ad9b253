// The wooden frame that keeps the balls on the board: two sides, a bottom and two round corners.
#pragma once

#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace scoopwell {

class BoardFrameScript : public Component {
 public:
  // In board units. The walls are far thicker than they look, so that nothing gets through.
  static constexpr float kWallThickness = 100;
  static constexpr float kCornerRadius = 1.9f;
  // The bottom's look is stretched from this length to reach from corner to corner.
  static constexpr float kBottomModelLength = 26;

  static inline Ref<BoardFrameScript> instance;

  void OnCreate() override { instance = this; }

  void ShowFrame(bool visible);
  // Moves the sides to the edges of a board of that zoom.
  void UpdateFrame(float zoomToFit);

  Node* leftWallObject = nullptr;
  Node* rightWallObject = nullptr;
  Node* bottomWallObject = nullptr;
  Node* leftCornerObject = nullptr;
  Node* rightCornerObject = nullptr;
  // Shared by all the parts. Its colour is the theme's.
  MaterialPtr frameMaterial;
};

}  // namespace scoopwell
