// Places the play camera so that the board fills the screen's width, and scrolls it down a tall
// level. Lives on the main camera's node.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class Camera;

class CameraScript : public Component {
 public:
  // As a zoom: the one in use.
  static constexpr float kKeepZoom = -1;

  static inline Ref<CameraScript> instance;

  // Fits the camera to the board; a scrolling camera goes on scrolling. A zoom of 0 counts as 8.
  // While a level is being edited the camera stays where the designer put it, unless the screen
  // changed.
  void UpdateCameraAspect(float zoomToFitNew = kKeepZoom, bool screenSizeChanged = false);
  // Another fit: closer on wide screens, and clear of the editor's window.
  void UpdateCameraAspect1(float zoomToFitCellsX);

  // Turned on for a board that is taller than the view, which the camera then follows to `y`.
  void SetupScroll(bool on, float y);
  // Ignored while a finger is down, so that the sand never slides under it.
  void SetTargetY(float y);

  // The point on the face of the sand under a screen position.
  Vec3 ScreenToBoard(Vec2 screen) const;

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnStep() override;

  Ref<Camera> cam;
  // How much higher the camera stands than its distance alone would put it. Set by the scene.
  float tilt = 0;
  // The side of a sand cell; five of them span the screen.
  float zoomToFit = 8;
  // Width over height, as far as the fit heeds it.
  float aspect = 0;
  bool scrollOn = false;
  // The fitted position, and what the scrolling follows.
  Vec3 startPos;
  Vec3 targetPos;

 private:
  float DistanceToSpan(float zoom) const;
  void SettleAt(Vec3 position);
  // Where the scrolling is headed.
  Vec3 UpdatePos() const;

  Vec3 pos_;
  Vec3 cameraPosSrc_;
  Vec2 resolution_;
};

}  // namespace scoopwell
