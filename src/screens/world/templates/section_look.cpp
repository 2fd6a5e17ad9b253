/*
 * Turns a theme and a layout into what a section draws. SetTheme chooses the place and the
 * colours, Arrange shapes the ground, and Submit then lists the ground and the scenery parts that
 * the layout calls for. SetTheme must come before Submit, pathPoints and scratchSpot, which all
 * use the place without a check.
 */
#include "screens/world/templates/section_look.h"

#include "core/model/theme.h"
#include "core/sand/sand_textures.h"
#include "platform/render/draw_list.h"
#include "platform/render/shapes.h"
#include "platform/scene/node.h"
#include "screens/world/new_stage_script.h"
#include "screens/world/templates/places.h"
#include "screens/world/templates/scenery.h"

namespace scoopwell {
namespace {

constexpr float kGroundWidth = 200;
constexpr float kGroundBeyondEnds = 60;
constexpr float kTileSize = 10;
constexpr Color kShade{0.8f, 0.77f, 0.84f};

}  // namespace

void SectionLook::SetTheme(const Theme& theme) {
  place_ = &Place::Named(theme.illPath);
  // Drawn after what stands on it, which saves painting the ground that is hidden.
  groundMaterial_ = {.color = theme.sagaSandColor,
                     .texture = FindSandTexture(theme.path, theme.isCold),
                     .tiling = Vec2(1 / kTileSize),
                     .order = 2};
  // A shadow is darker ground, so two that overlap are no darker than one.
  shadowMaterial_ = groundMaterial_;
  // Copied from the ground and only tinted, so the sand texture runs on through the shadow.
  shadowMaterial_.color = theme.sagaSandColor * kShade;
  shadowMaterial_.order = 1;
  // Both path materials are changed in place rather than replaced, because the curves of the
  // section hold the same pointers.
  lockedPathMaterial->color = Mix(theme.sagaSandColor, theme.pathColor, 0.5f).Shaded(0.95f);
  unlockedPathMaterial->color = theme.pathColor;
}

void SectionLook::Arrange(const Layout& layout) {
  layout_ = layout;
  // Only the outer ends are stretched, by 60; elsewhere the ground stops exactly at the section's
  // edge. A section that is both first and top is stretched at both.
  const float bottom = -NewStageScript::kStageHeight / 2 - (layout.isFirst ? kGroundBeyondEnds : 0);
  const float top = NewStageScript::kStageHeight / 2 + (layout.isTop ? kGroundBeyondEnds : 0);
  const float side = kGroundWidth / 2;
  ground_ = shapes::Polygon({{-side, bottom}, {side, bottom}, {side, top}, {-side, top}});
  // The label has to be set by whoever builds the section before this runs.
  comingSoonLabel->SetActive(layout.comingSoon);
}

std::vector<Vec3> SectionLook::pathPoints() const { return place_->PathPoints(); }
Vec3 SectionLook::scratchSpot() const { return place_->ScratchSpot(); }

void SectionLook::Submit(DrawList& list) {
  static const Material kPainted;
  const Mat4& matrix = node().worldMatrix();
  const auto add = [&](SceneryPart part) {
    // The first call for a place and part builds the models, so that frame does the extra work.
    for (const SceneryChunk& chunk : SceneryOf(*place_, part)) {
      list.Add(chunk.solids, kPainted, matrix);
      list.Add(chunk.shadows, shadowMaterial_, matrix);
    }
  };
  list.Add(ground_, groundMaterial_, matrix);
  add(SceneryPart::Wall);
  add(layout_.comingSoon ? SceneryPart::ComingSoon : SceneryPart::Decorations);
  if (layout_.isFirst) add(SceneryPart::Forecourt);
  if (layout_.isTop) add(SceneryPart::Beyond);
}

}  // namespace scoopwell
