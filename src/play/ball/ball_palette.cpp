#include "play/ball/ball_palette.h"

#include "core/model/ball_item.h"
#include "editor/admin/admin_settings_view.h"
#include "platform/render/mesh_renderer.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {

Color BallPalette::ColorOf(int colorIndex) const {
  const bool inTable = colorIndex >= 0 && colorIndex < std::ssize(ballColors);
  return AdminSettingsView::instance->BallColorOverride(colorIndex)
      .value_or(ballColors[inTable ? colorIndex : 0]);
}

void BallPalette::Paint(MeshRenderer& renderer, int colorIndex) const {
  if (renderer.materialCount() > 1) renderer.SetMaterials({renderer.sharedMaterial()});
  SetGlowingColor(renderer.material(), ColorOf(colorIndex));
  if (!SettingsView::instance->contrastOn()) return;

  const auto color = static_cast<BallColor>(colorIndex);
  if (color == BallColor::Green || color == BallColor::Yellow) {
    SetGlowingColor(renderer.material(), contrastColors[colorIndex]);
  } else if (color == BallColor::Blue) {
    renderer.SetMaterial(renderer.sharedMaterial(), 1);
    for (int tone : {1, 0}) SetGlowingColor(renderer.material(tone), contrastColors[tone]);
  }
}

void SetGlowingColor(Material& material, Color color) {
  material.color = color;
  material.emission = color * kBallEmission;
}

}  // namespace scoopwell
