/*
 * Works out the colour a ball shows, from the table, the administrator's choice and contrast mode,
 * and paints it with a matching glow.
 */
#include "play/ball/ball_palette.h"

#include "core/model/ball_item.h"
#include "editor/admin/admin_settings_view.h"
#include "platform/render/mesh_renderer.h"
#include "screens/settings/settings_view.h"

namespace scoopwell {

Color BallPalette::ColorOf(int colorIndex) const {
  // A number outside the table falls back to its first colour. An entry is read even when there is
  // an override, so the table must not be empty.
  const bool inTable = colorIndex >= 0 && colorIndex < std::ssize(ballColors);
  return AdminSettingsView::instance->BallColorOverride(colorIndex)
      .value_or(ballColors[inTable ? colorIndex : 0]);
}

Color BallPalette::MainToneOf(int colorIndex) const {
  if (SettingsView::instance->contrastOn()) {
    const auto color = static_cast<BallColor>(colorIndex);
    if (color == BallColor::Green || color == BallColor::Blue) return contrastColors[0];
    if (color == BallColor::Yellow) return contrastColors[1];
  }
  return ColorOf(colorIndex);
}

void BallPalette::Paint(MeshRenderer& renderer, int colorIndex) const {
  // A ball that had two tones must lose its second material first, or the old tone would stay
  // under a one-toned colour.
  if (renderer.materialCount() > 1) renderer.SetMaterials({renderer.sharedMaterial()});
  SetGlowingColor(renderer.material(), MainToneOf(colorIndex));
  const bool isBlue = static_cast<BallColor>(colorIndex) == BallColor::Blue;
  if (isBlue && SettingsView::instance->contrastOn()) {
    renderer.SetMaterial(renderer.sharedMaterial(), 1);
    SetGlowingColor(renderer.material(1), contrastColors[1]);
  }
}

void SetGlowingColor(Material& material, Color color) {
  material.color = color;
  material.emission = color * kBallEmission;
}

}  // namespace scoopwell
