// A smooth band that lies flat on the ground and runs through the active `CurvedLinePoint`s among
// its node's children, in their order. Positions are in the node's space.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class MeshRenderer;
class QBCurvedLineRenderer;

class CurvedLinePoint : public Component {
 public:
  explicit CurvedLinePoint(QBCurvedLineRenderer& line);

  // Adds `bends` and then the point itself.
  void AppendTo(std::vector<Vec3>& positions) const;

  void OnEnable() override { TellLine(); }
  void OnDisable() override { TellLine(); }
  void OnNodeChanged(NodeChange) override { TellLine(); }

  // What the line passes on its way here, when the point before is too far off to show the way.
  std::vector<Vec3> bends;

 private:
  void TellLine();

  Ref<QBCurvedLineRenderer> line_;
};

class QBCurvedLineRenderer : public Component {
 public:
  CurvedLinePoint& AddPoint(Vec3 position);

  // Smooths the line again if its points have changed. Without any it stays as it was.
  void Refresh();
  // `progress` runs from 0 to 1. Zero before the first smoothing.
  Vec3 GetLinePoint(float progress) const;
  const std::vector<Vec3>& smoothedPoints() const { return smoothedPoints_; }
  float curveLength() const { return lineSegmentSize * smoothedPoints_.size(); }

  void OnLateFrame() override;

  float lineSegmentSize = 0.15f;
  float lineWidth = 0.1f;
  // Above 0, the points show as dots, which are the second part of the mesh.
  float dotRadius = 0;
  MeshRenderer* lineRenderer = nullptr;

 private:
  friend class CurvedLinePoint;

  std::vector<Vec3> linePositions_;
  std::vector<Vec3> smoothedPoints_;
  bool mayHaveChanged_ = true;
};

}  // namespace scoopwell
