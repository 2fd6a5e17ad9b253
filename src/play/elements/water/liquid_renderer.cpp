#include "play/elements/water/liquid_renderer.h"

#include <glm/ext/matrix_transform.hpp>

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
// The height of the field at the liquid's edge. The sheet laps under the sand, which trims it;
// nothing trims the coat, so it ends sooner.
constexpr float kShoreline = 0.55f;
constexpr float kCoatShoreline = 0.8f;
constexpr float kCoatOpacity = 0.72f;
// To just before the sand's face, which it must leave alone.
constexpr Vec3 kToCoat{0, 0, -0.02f};
// In half screens from the middle. Spilt drops fall for ever, and the grid must not follow them.
constexpr float kSight = 1.25f;

bool IsInSight(const DrawList& list, Vec3 point) {
  const Vec4 clip = list.viewProjection * Vec4(point, 1);
  return std::max(std::abs(clip.x), std::abs(clip.y)) < kSight * clip.w;
}

}  // namespace

LiquidRenderer::LiquidRenderer(WaterType type, std::string shader)
    : type_(type),
      material_{.unlit = true, .blend = Blend::Transparent, .shader = std::move(shader)},
      coat_(material_) {
  coat_.color = kWhite.WithAlpha(kCoatOpacity);
  coat_.onlyWhereHidden = true;
  material_.parameters["uShoreline"] = Vec4(kShoreline);
  coat_.parameters["uShoreline"] = Vec4(kCoatShoreline);
}

void LiquidRenderer::Submit(DrawList& list) {
  std::vector<LiquidField::Mound> mounds;
  Roster<WaterDropScript>::ForEach([&](const WaterDropScript& drop) {
    if (drop.type != type_ || !drop.running() || !IsInSight(list, drop.node().position())) return;
    const float size = std::lerp(drop.dropSize, drop.currentScale, kShownShrinking);
    mounds.push_back({XY(drop.node().position()), size * kReachPerSize});
  });
  if (mounds.empty()) return;
  field_.Cover(mounds, sheet_);
  material_.parameters["uTime"] = coat_.parameters["uTime"] = Vec4(Time::Get().now());
  list.Add(sheet_, material_, node().worldMatrix());
  list.Add(sheet_, coat_, glm::translate(node().worldMatrix(), kToCoat));
}

}  // namespace scoopwell
