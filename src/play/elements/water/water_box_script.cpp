#include "play/elements/water/water_box_script.h"

#include "platform/scene/node.h"
#include "play/elements/water/water_drop_script.h"

namespace scoopwell {
namespace {

// Also how far apart they start.
constexpr float kDropSize = 1.5f;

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
  surfaceCenter = node().ToWorld({width / 2, height, 0});
}

void WaterBoxScript::CleanUp() {
  Log("CleanUp WaterBox");
  node().DestroyChildren();
}

void WaterBoxScript::WaterdropUpdated(Vec3 position, bool atSurface) {
  waterDropPositionSum_ += position;
  if (!atSurface) return;
  surfacePositionSum_ += position;
  ++numberOfSurfaceDrops_;
}

void WaterBoxScript::OnStep() {
  if (numberOfWaterDrops > 0) massCenter = waterDropPositionSum_ / float(numberOfWaterDrops);
  // Water that is paused, or fills its cave to the roof, keeps the surface it had.
  if (numberOfSurfaceDrops_ > 0) surfaceCenter = surfacePositionSum_ / float(numberOfSurfaceDrops_);
  waterDropPositionSum_ = surfacePositionSum_ = {};
  numberOfSurfaceDrops_ = 0;
}

}  // namespace scoopwell
