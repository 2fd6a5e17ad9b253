// Ribbons that face the camera: a line through given points, and the trail that a node leaves.
#pragma once

#include <deque>
#include <vector>

#include "platform/render/drawable.h"
#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace scoopwell {

class Ribbon : public Drawable {
 public:
  void SetWidth(float width) { startWidth = endWidth = width; }
  void SetColor(Color color) { startColor = endColor = color; }

  // In world units, whatever the node's scale.
  float startWidth = 1;
  float endWidth = 1;
  Color startColor = kWhite;
  Color endColor = kWhite;
  bool roundEnds = true;
  // At first its own, unlit and transparent. The texture runs once from start to end along u.
  MaterialPtr material = Share(Material{.unlit = true, .blend = Blend::Transparent});

 protected:
  void SubmitThrough(std::vector<Vec3> worldPoints, DrawList& list);

 private:
  Mesh mesh_;
};

class LineRenderer : public Ribbon {
 public:
  void Submit(DrawList& list) override;

  std::vector<Vec3> points;
  // Otherwise the points are in the node's space.
  bool inWorldSpace = true;
  bool loop = false;
};

// Starts at the node and ends where the node was `time` ago.
class TrailRenderer : public Ribbon {
 public:
  // Forgets the way so far, as after a jump.
  void Clear() { marks_.clear(); }

  void OnLateFrame() override;
  void OnDisable() override { Clear(); }
  void Submit(DrawList& list) override;

  // Game seconds. Infinity keeps the whole trail.
  float time = 0.2f;
  // The least distance between two of its points.
  float spacing = 0.1f;

 private:
  struct Mark {
    Vec3 position;
    float time;
  };
  std::deque<Mark> marks_;  // Newest first.
};

}  // namespace scoopwell
