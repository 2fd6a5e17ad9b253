#include "core/sand/sand_look.h"

#include <algorithm>

#include "core/model/theme.h"
#include "core/sand/sand_textures.h"

namespace scoopwell {
namespace {

// The share of their colour that walls and crumbs keep in full shade.
constexpr float kGlow = 0.25f;

// Sand in the shade is richer in colour, not greyer.
Color Deepened(Color color) {
  const Color hue = color.Shaded(1 / std::max({color.r, color.g, color.b, 0.01f}));
  return color * Mix(kWhite, hue, 0.7f);
}

}  // namespace

SandLook::SandLook()
    : face_(Share(Material())), bevel_(Share(Material())), crumb_(Share(Material())) {}

void SandLook::Apply(const Theme& theme, bool cold, Color sandColor,
                     std::optional<Color> bevelColor) {
  const TexturePtr texture = FindSandTexture(theme.path, cold);
  *face_ = {.color = sandColor,
            .texture = texture,
            .tiling = {1, theme.isConvex ? -1 : 1},
            .normalMap = FindSandBump(theme.path)};

  const Color wall = bevelColor.value_or(Deepened(sandColor));
  // After the faces, which hide most of them.
  *bevel_ = {.color = wall,
             .texture = bevelColor ? nullptr : texture,
             .tiling = face_->tiling,
             .emission = wall * kGlow,
             .order = 1};
  *crumb_ = {.color = sandColor.Shaded(0.9f), .emission = sandColor * kGlow};
}

}  // namespace scoopwell
