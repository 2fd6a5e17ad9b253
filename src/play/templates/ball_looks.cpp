#include "play/templates/ball_looks.h"

#include <algorithm>
#include <cmath>

#include "platform/render/texture.h"

namespace scoopwell {
namespace {

Color BasketballSeams(Vec3 p) {
  const float toCurve = std::abs(std::abs(p.x) - 0.56f - 0.24f * p.y * p.y);
  const float toSeam = std::min({std::abs(p.x), std::abs(p.y), toCurve * 1.2f});
  return Mix(Color::Hex(0x2E2018), kWhite, glm::smoothstep(0.025f, 0.045f, toSeam));
}

}  // namespace

TexturePtr BallPattern(Color (*colorAt)(Vec3 point)) {
  return Texture::Generated([colorAt] {
    return Bitmap::Paint(512, 256, [colorAt](Vec2 uv) {
      const Vec2 round = Direction(360 * (uv.x - 0.5f));
      const Vec2 up = Direction(180 * (uv.y - 0.5f));
      return colorAt({round.y * up.x, up.y, -round.x * up.x});
    });
  });
}

BallLook LookOf(Skin skin) {
  switch (skin) {
    case Skin::Basketball: {
      static const TexturePtr kSeams = BallPattern(BasketballSeams);
      return {.pattern = kSeams, .gloss = 0.45f, .hasFace = false, .hasShine = false};
    }
    default:
      return {};
  }
}

}  // namespace scoopwell
