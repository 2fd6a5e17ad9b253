// Draws the threads of a cloth on the same node as cords.
#pragma once

#include "platform/render/mesh_renderer.h"

namespace scoopwell {

class Cloth;

class NetRenderer : public MeshRenderer {
 public:
  NetRenderer(const Cloth& cloth, float cordRadius, MaterialPtr material);

  void Submit(DrawList& list) override;

 private:
  void AddCord(Vec3 from, Vec3 to);

  const Cloth& cloth_;
  float cordRadius_;
  int shownRevision_ = -1;
};

}  // namespace scoopwell
