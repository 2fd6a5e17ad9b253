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
#include "play/board/scenery.h"

namespace scoopwell {
namespace {

// A scenery picture is as high as the screen, up to this many pixels.
constexpr int kTallestScenery = 2048;

// Not through `Picture`, which would keep a screenful of pixels for every place ever visited.
TexturePtr SceneryTexture(const std::string& name, glm::ivec2 size) {
  std::optional<std::string> svg = package::Read("pictures/Scenery/" + name + ".svg");
  if (!svg) return nullptr;
  return Texture::Generated([svg = std::move(*svg), size] { return DrawScenery(svg, size); },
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
  // Twice as wide as the view, for a designer's camera that pans.
  const float aspect = 2 * camera.aspect();
  node().SetLocalPosition({0, 0, depth});
  node().SetScale({height * aspect, height, 1});

  const glm::ivec2 size =
      ScenerySize(camera.aspect(), std::min(static_cast<int>(fittedScreen_.y), kTallestScenery));
  Material& material = node().Get<MeshRenderer>()->material();
  material.texture = SceneryTexture(scenery_, size);
  material.tiling.x = aspect * static_cast<float>(size.y) / static_cast<float>(size.x);
  material.offset.x = (1 - material.tiling.x) / 2;
}

}  // namespace scoopwell
