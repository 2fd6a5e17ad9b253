/*
 * Turns a list of points into an obstacle's collider and slab. Drawing smooths the points by the
 * record's `offset`, gives the outline to the collider and then extrudes it. The record is reached
 * through the `ObstacleScript` on the same node, so that script must have its record before
 * anything is drawn.
 */
#include "play/obstacles/polygon_mesh.h"

#include <algorithm>

#include "core/geometry/extrusion.h"
#include "core/geometry/smoothing.h"
#include "core/geometry/triangulator.h"
#include "core/model/obstacle.h"
#include "editor/admin/admin_settings_view.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "play/obstacles/obstacle_script.h"

namespace scoopwell {
namespace {

constexpr int kCurvedSegments = 16;
constexpr int kStraightSegments = 2;
constexpr float kMarkAlpha = 0.8f;
// A template's bevel of 0 stands for this one.
constexpr float kLeastBevel = 0.1f;

}  // namespace

void PolygonMesh::OnStart() {
  if (bevel == 0) bevel = kLeastBevel;
  DrawMesh();
}

// Without `drawMesh` only the points change; collider and slab keep their old shape until the next
// `DrawMesh`.
void PolygonMesh::SetPath(std::span<const Vec2> path, bool drawMesh) {
  points.assign(path.begin(), path.end());
  if (drawMesh) DrawMesh();
}

void PolygonMesh::SetPath(std::vector<Vec2> path) {
  points = std::move(path);
  DrawMesh();
  // The record gets the points as edited, not the smoothed outline, so drawing from it later
  // doesn't smooth twice.
  record().path = points;
}

void PolygonMesh::DrawMesh() {
  const float roundness = record().offset;
  std::vector<Vec2> outline =
      SmoothenPath2(points, roundness, roundness > 0 ? kCurvedSegments : kStraightSegments);
  // The collider must be filled before `MarkOutline`, which reads the outline back from it.
  node().Get<PolygonCollider>()->SetPoints(outline);
  MarkOutline();

  // A designer can draw either way round, and the slab must not be inside out.
  if (Triangulator(outline).Area() < 0) std::ranges::reverse(outline);
  node().Get<MeshRenderer>()->mesh = Share(ExtrudeOutline(outline, depth, bevel));
}

Obstacle& PolygonMesh::record() const { return *node().Get<ObstacleScript>()->obstacle; }

void PolygonMesh::MarkOutline() {
  if (!curvedLine || record().colorIndex <= 0) return;
  // The record counts colours from 1 and keeps 0 for none, so a `colorIndex` of 3 asks for ball
  // colour 2.
  const Color color = AdminSettingsView::instance->GetBallColor(record().colorIndex - 1);
  curvedLine->material->color = color.WithAlpha(kMarkAlpha);
  curvedLine->material->emission = color * 0.5f;
  curvedLine->inWorldSpace = false;
  curvedLine->loop = true;
  // Every redraw comes through here, so the old trace has to go before the new one is added.
  curvedLine->points.clear();
  for (const Vec2& point : node().Get<PolygonCollider>()->points()) {
    curvedLine->points.emplace_back(point, 0);
  }
}

}  // namespace scoopwell
