// What one camera draws in one frame. It only points to meshes and materials, which must stay as
// they are until the camera is done.
#pragma once

#include <array>
#include <vector>

#include "platform/render/material.h"
#include "platform/render/mesh.h"

namespace scoopwell {

class Camera;

class DrawList {
 public:
  struct Item {
    const Mesh* mesh;
    int part;
    const Material* material;
    Mat4 matrix;
    Bounds bounds;
    float distance;
  };

  // Gathers what the camera sees, in the order in which to draw it.
  DrawList(const Camera& camera, bool withShadows);

  void Add(const Mesh& mesh, const Material& material, const Mat4& matrix = Mat4(1), int part = 0,
           bool castsShadows = false);

  // How many pixels a world unit covers at that point.
  float PixelsPerUnit(Vec3 point) const;

  const std::vector<Item>& items() const { return items_; }
  // Also those just out of sight, whose shadows may not be.
  const std::vector<Item>& shadowCasters() const { return shadowCasters_; }

  const Mat4 viewProjection;
  const Vec3 eye;
  const Vec3 right;
  const Vec3 up;
  const Vec3 forward;

 private:
  // Zero or less for what is in sight.
  float DistanceOutOfSight(const Bounds& bounds) const;

  std::array<Vec4, 6> sides_;  // The planes of the view, facing inwards.
  float nearClip_;
  float focalPixels_;
  bool withShadows_;
  std::vector<Item> items_;
  std::vector<Item> shadowCasters_;
};

}  // namespace scoopwell
