/*
 * Registers the see-through markers for holes, sand piles, scratch boxes and fail zones, plus a
 * wireframe cube. A builder makes the node without seeing any record; the function registered
 * after it then shapes the node from its ObstacleSite. Drawn markers go through AddDrawnMarker and
 * take their form from a PolygonMesh, while cut holes and fail zones are unit shapes stretched by
 * scale. Both paths start in AddMarker, which sets the layer, so a builder that wants another
 * layer must set it after that call.
 */
#include "play/templates/markers.h"

#include "core/game_manager.h"
#include "core/layer_number.h"
#include "core/model/level_data.h"
#include "core/obstacles/obstacle_site.h"
#include "platform/physics/collider.h"
#include "platform/render/line_renderer.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "platform/scene/templates.h"
#include "play/elements/water/water_hole_script.h"
#include "play/obstacles/markers/marker_script.h"
#include "play/obstacles/markers/sand_script.h"
#include "play/obstacles/markers/scratch_box_script.h"
#include "play/obstacles/markers/trigger_fail_script.h"
#include "play/obstacles/polygon_mesh.h"

namespace scoopwell {
namespace {

// What a designer sees of them.
constexpr Color kHoleTint = Color::Hex(0x3F9BFF, 0.25f);
constexpr Color kPileTint = Color::Hex(0xFFD23F, 0.35f);
constexpr Color kScratchTint = Color::Hex(0xFF7EB6, 0.35f);
constexpr Color kFailTint = Color::Hex(0xF5352B, 0.3f);

// A drawn marker reaches from its node to just in front of the sand.
constexpr float kDrawnReach = 3.6f;
constexpr float kOutlineWidth = 0.3f;
constexpr float kTriggerDepth = 15;

// Its layer meets nothing.
template <typename Script = MarkerScript>
void AddMarker(Node& node, Color tint, MeshPtr mesh = nullptr) {
  node.SetLayer(LayerNumber::Wireframe);
  node.Add<MeshRenderer>(
      std::move(mesh), Share(Material{.color = tint, .unlit = true, .blend = Blend::Transparent}));
  node.Add<Script>();
}

template <typename Script = MarkerScript>
void AddDrawnMarker(Node& node, Color tint) {
  // No mesh is passed, because the shape differs from one obstacle to the next; DrawPath has the
  // PolygonMesh draw it once there is a site.
  AddMarker<Script>(node, tint);
  node.Add<PolygonCollider>().SetTrigger(true);
  PolygonMesh& shape = node.Add<PolygonMesh>();
  shape.depth = kDrawnReach;
  Node& outline = node.AddChild("Outline");
  outline.SetLayer(LayerNumber::Default);
  // The same reach as the shape's depth, so the line lies level with the front of the marker, at z
  // -3.6, and is not buried in it.
  outline.SetLocalPosition({0, 0, -kDrawnReach});
  shape.curvedLine = &outline.Add<LineRenderer>();
  shape.curvedLine->SetWidth(kOutlineWidth);
}

void DrawPath(const ObstacleSite& site) { site.object.Get<PolygonMesh>()->DrawMesh(); }

// Only the basketball game refills a pile; elsewhere it has done its work.
void RetirePile(const ObstacleSite& site) {
  // This reads the current level, so levelData must be set before a pile is fitted. Deactivating
  // the node stops its trigger and outline along with the tint.
  if (GameManager::instance->levelData->levelType != LevelType::basketball) {
    site.object.SetActive(false);
  }
}

// Its trigger watches for the balls of the basketball game leaving it.
void BuildSandPile(Node& node) {
  AddDrawnMarker(node, kPileTint);
  // This must follow AddDrawnMarker, which puts the node on the Wireframe layer. In the other
  // order the trigger would end on a layer that meets nothing and no ball would be noticed.
  node.SetLayer(LayerNumber::Goal);
  // It joins the MarkerScript that AddDrawnMarker has added by default, whereas the scratch box's
  // script takes that one's place.
  node.Add<SandScript>();
}

void BuildCutHole(Node& node) {
  // One unit square serves every cut hole and water hole. SetUpCutHole stretches it, corners
  // included, so the drawn rounding follows the scale and not the record's radius.
  static const MeshPtr kPatch = Share(shapes::Polygon(shapes::RoundedRectangle(Vec2(1), 0.3f)));
  AddMarker(node, kHoleTint, kPatch);
  node.Add<BoxCollider>().SetTrigger(true);
}

void SetUpCutHole(const ObstacleSite& site) {
  const Obstacle& record = site.record;
  // The radius is added on both sides of the record's length and height. A record 4 long and 2
  // high with radius 0.5 gives a scale of 5 by 3.
  site.object.SetScale({Vec2(record.length, record.height()) + 2 * record.radius, 1});
}

void BuildWaterHole(Node& node) {
  BuildCutHole(node);
  node.Add<WaterHoleScript>();
}

void BuildTriggerFail(Node& node) {
  static const MeshPtr kZone = Share(shapes::Box(Vec3(1)));
  AddMarker(node, kFailTint, kZone);
  // This layer meets balls only.
  node.SetLayer(LayerNumber::Goal);
  node.Add<BoxCollider>().SetTrigger(true);
  node.Add<TriggerFailScript>();
}

// The edges of a unit cube, for marking a ball or a cup where the editor draws no handles.
void BuildWireframeCube(Node& node) {
  constexpr float kEdge = 0.04f;
  static const MeshPtr kCube = [] {
    Mesh cube;
    // Four bars run along each of the three axes, which makes the cube's 12 edges.
    for (int along = 0; along < 3; ++along) {
      Vec3 size(kEdge);
      // The extra kEdge closes the corners: a bar reaches from -0.52 to 0.52, which is flush with
      // the outer faces of the bars crossing it at 0.5.
      size[along] = 1 + kEdge;
      for (const Vec2& corner : {Vec2(-0.5f, -0.5f), {0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, 0.5f}}) {
        Vec3 position(0);
        // The corner goes to the two axes that the bar does not run along. For along = 2 these are
        // (2 + 1) % 3 = 0 and (2 + 2) % 3 = 1, so a bar along z is placed in x and y.
        position[(along + 1) % 3] = corner.x;
        position[(along + 2) % 3] = corner.y;
        cube.Append(shapes::Box(size), {.position = position});
      }
    }
    return Share(std::move(cube));
  }();
  node.SetLayer(LayerNumber::Wireframe);
  node.Add<MeshRenderer>(
      kCube,
      Share(Material{.color = kWhite.WithAlpha(0.8f), .unlit = true, .blend = Blend::Transparent}));
}

void SetUpTriggerFail(const ObstacleSite& site) {
  // The mesh is a unit box, so the scale is its size: a record 10 long and 4 high gives 10 by 4 by
  // 15. Unlike a cut hole, it adds no radius.
  site.object.SetScale({site.record.length, site.record.height(), kTriggerDepth});
}

}  // namespace

void RegisterMarkerTemplates() {
  // The builder keeps its own copy of the tint, since it is called after this function's locals
  // are gone.
  const auto drawn = [](Color tint) { return [tint](Node& node) { AddDrawnMarker(node, tint); }; };
  RegisterObstacle(ObstacleType::Hole, drawn(kHoleTint), DrawPath);
  RegisterObstacle(ObstacleType::Sand, BuildSandPile, DrawPath, RetirePile);
  // A heap of sand over one of the scratch card's prizes.
  RegisterObstacle(
      ObstacleType::ScratchBox,
      [](Node& node) { AddDrawnMarker<ScratchBoxScript>(node, kScratchTint); }, DrawPath,
      RetirePile);
  RegisterObstacle(ObstacleType::CutHole, BuildCutHole, SetUpCutHole);
  RegisterObstacle(ObstacleType::WaterHole, BuildWaterHole, SetUpCutHole);
  RegisterObstacle(ObstacleType::TriggerFail, BuildTriggerFail, SetUpTriggerFail);
  // Registered by name and not by obstacle type, so no record shapes it.
  Templates::Get().Register("WireframeCube", BuildWireframeCube);
}

}  // namespace scoopwell
