// What is on the screen at one moment: the canvases laid out and listed in drawing order, and what
// a press would reach. It must not be kept while the scene changes.
#pragma once

#include <optional>
#include <vector>

#include "platform/base/math.h"

namespace scoopwell {

class Camera;
class Graphic;
class Node;
class TouchArea;

// The running camera that draws last among those that see the node.
const Camera* CameraOf(const Node& node);
Rect ScreenRect();
// Of negative size when they don't meet.
Rect Intersection(const Rect& a, const Rect& b);

class Survey {
 public:
  template <typename T>
  struct Shown {
    T* component;
    // What the canvas groups and the masks above it leave of it.
    float alpha;
    Rect clip;
  };

  struct Hit {
    Node* node = nullptr;
    // A canvas or an overlay is there. An overlay has no node.
    bool onUi = false;
  };

  Survey();

  const std::vector<Shown<Graphic>>& graphics() const { return graphics_; }
  const std::vector<Shown<TouchArea>>& areas() const { return areas_; }

  Hit HitUi(Vec2 screenPosition) const;
  // The interface, or else a pointer target.
  Hit HitAnything(Vec2 screenPosition) const;

 private:
  void Collect(const Node& node, float alpha, Rect clip, bool blocksTouches);

  std::vector<Shown<Graphic>> graphics_;
  std::vector<Shown<TouchArea>> areas_;
};

}  // namespace scoopwell
