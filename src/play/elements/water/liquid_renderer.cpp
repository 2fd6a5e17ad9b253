#include "play/elements/water/liquid_renderer.h"

#include "platform/base/time.h"
#include "platform/render/draw_list.h"
#include "platform/scene/node.h"
#include "play/elements/water/water_drop_script.h"

namespace scoopwell {
namespace {

// A drop's mound reaches well into its neighbours, which smooths the surface between them.
constexpr float kReachPerSize = 1.45f;
// A shrunken drop looks less small than it is, or a stream would break up into beads.
constexpr float kShownShrinking = 0.45f;
// In half screens from the middle. Spilt drops fall for ever, and the grid must not follow them.
constexpr float kSight = 1.25f;

bool IsInSight(const DrawList& list, Vec3 point) {
  const Vec4 clip = list.viewProjection * Vec4(point, 1);
  return std::max(std::abs(clip.x), std::abs(clip.y)) < kSight * clip.w;
}

}  // namespace

LiquidRenderer::LiquidRenderer(WaterType type, std::string shader)
    : type_(type),
      material_{.unlit = true, .blend = Blend::Transparent, .shader = std::move(shader)} {}

void LiquidRenderer::Submit(DrawList& list) {
  std::vector<LiquidField::Mound> mounds;
  Roster<WaterDropScript>::ForEach([&](const WaterDropScript& drop) {
    if (drop.type != type_ || !drop.running() || !IsInSight(list, drop.node().position())) return;
    const float size = std::lerp(drop.dropSize, drop.currentScale, kShownShrinking);
    mounds.push_back({XY(drop.node().position()), size * kReachPerSize});
  });
  if (mounds.empty()) return;
  field_.Cover(mounds, sheet_);
  material_.parameters["uTime"] = Vec4(Time::Get().now());
  list.Add(sheet_, material_, node().worldMatrix());
}

}  // namespace scoopwell
