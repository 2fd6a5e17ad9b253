#include "play/elements/water/water_box_script.h"

#include <algorithm>

#include "core/layer_number.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/node.h"
#include "play/elements/water/water_drop_script.h"

namespace scoopwell {
namespace {

// Also how far apart they start.
constexpr float kDropSize = 1.5f;
// A trigger's radius, and as far as a falling thing gets in two steps.
constexpr float kNear = 4;
// Wider and higher than any board.
constexpr Vec2 kEverywhere{1000};

LayerMask LayersThatFeelDrops() {
  LayerMask layers = 0;
  for (int layer = 0; layer < kLayerCount; ++layer) {
    if (Physics::Get().LayersCollide(LayerNumber::WaterParticle, layer)) layers |= MaskOf(layer);
  }
  return layers;
}

}  // namespace

void WaterBoxScript::Setup(float width, float height, bool paused, WaterType type, int index) {
  obstacleIndex = index;
  numberOfWaterDrops = 0;
  // A stored level may name a liquid that this version lacks.
  if (type != WaterType::Lava) type = WaterType::WaterDrop;
  Log("Setup WaterBox {} width:{} height:{}", NameOf(type), width, height);

  const int columns = RoundToInt(width / kDropSize);
  const int topRow = RoundToInt(height / kDropSize);
  for (int row = 0; row <= topRow; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Vec3 position = node().ToWorld(Vec3(column, row, 0) * kDropSize);
      WaterDropScript& drop = WaterDropScript::Make(type, &node(), position);
      drop.node().SetName(NameOf(type) + std::to_string(numberOfWaterDrops++));
      drop.Setup(this, kDropSize, index);
      if (paused) drop.Pause();
    }
  }
  // The middle of the drops until they report, which paused water, as in the editor, never does.
  massCenter = columns > 0 && topRow >= 0
                   ? node().ToWorld(Vec3(columns - 1, topRow, 0) * (kDropSize / 2))
                   : node().position();
  // Stored levels were solved with the first step's drops measured against this surface.
  surfaceCenter = node().ToWorld({width / 2, height, 0});
}

void WaterBoxScript::CleanUp() {
  Log("CleanUp WaterBox");
  node().DestroyChildren();
}

void WaterBoxScript::WaterdropUpdated(Vec3 position, bool atSurface) {
  waterDropPositionSum_ += position;
  ++reportedDrops_;
  if (!atSurface) return;
  surfacePositionSum_ += position;
  ++numberOfSurfaceDrops_;
}

void WaterBoxScript::OnStep() {
  // Water that is paused keeps its middle, and water that fills its cave to the roof, or is
  // paused, the surface it had.
  if (numberOfWaterDrops > 0 && reportedDrops_ > 0) {
    massCenter = waterDropPositionSum_ / float(numberOfWaterDrops);
  }
  if (numberOfSurfaceDrops_ > 0) surfaceCenter = surfacePositionSum_ / float(numberOfSurfaceDrops_);
  waterDropPositionSum_ = surfacePositionSum_ = {};
  numberOfSurfaceDrops_ = reportedDrops_ = 0;
  FindNeighbours();
}

void WaterBoxScript::FindNeighbours() {
  neighbourhoods_.clear();
  for (const Collider* thing :
       Physics::Get().OverlapBox(XY(node().position()), kEverywhere, 0, LayersThatFeelDrops())) {
    const Rect bounds = thing->bounds();
    neighbourhoods_.push_back({bounds.min - kNear, bounds.max + kNear});
  }
}

bool WaterBoxScript::IsNearAnything(Vec2 point) const {
  return std::ranges::any_of(neighbourhoods_,
                             [&](const Rect& area) { return area.Contains(point); });
}

}  // namespace scoopwell
