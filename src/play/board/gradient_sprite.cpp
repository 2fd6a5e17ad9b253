#include "play/board/gradient_sprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/base/device.h"
#include "platform/base/package.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "platform/scene/node.h"
#include "play/board/gradient_controller.h"

namespace scoopwell {
namespace {

// The width of a scenery picture over its height. It is always as high as the screen.
constexpr float kSceneryAspect = 0.8f;
constexpr float kTallestScenery = 2048;

// Not through `Picture`, which would keep a screenful of pixels for every place ever visited.
TexturePtr SceneryTexture(const std::string& name, float screenHeight) {
  std::optional<std::string> svg = package::Read("pictures/Scenery/" + name + ".svg");
  if (!svg) return nullptr;
  const float height = std::min(screenHeight, kTallestScenery);
  return Texture::Generated(
      [svg = std::move(*svg), height] {
        return Bitmap::Rasterise(svg, height * kSceneryAspect, height).value_or(Bitmap(1, 1));
      },
      Texture::Use::Screen);
}

}  // namespace

void GradientSprite::OnLateFrame() {
  if (Device::Get().screenSize != fittedScreen_) Fit();
}

void GradientSprite::UpdateGradient(Color top, Color bottom, const std::string& scenery) {
  GradientController& gradient = *node().Get<GradientController>();
  gradient.topColor = top;
  gradient.bottomColor = bottom;
  gradient.SetMaterialGradient();
  if (std::exchange(scenery_, scenery) != scenery) Fit();
}

void GradientSprite::Fit() {
  fittedScreen_ = Device::Get().screenSize;
  const Camera& camera = *node().GetInParents<Camera>();
  const float depth = camera.farClip - 1;
  const float height = 2 * depth * std::tan(ToRadians(camera.fieldOfView / 2));
  const float aspect = 2 * camera.aspect();
  node().SetLocalPosition({0, 0, depth});
  node().SetScale({height * aspect, height, 1});

  Material& material = node().Get<MeshRenderer>()->material();
  material.texture = SceneryTexture(scenery_, fittedScreen_.y);
  material.tiling.x = aspect / kSceneryAspect;
  material.offset.x = (1 - material.tiling.x) / 2;
}

}  // namespace scoopwell
