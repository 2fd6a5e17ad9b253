/*
 * Turns shapes in a node's own units into screen vertices for the `Painter`, with the node's
 * matrix and the group alpha applied in `VertexAt`. Rounded rectangles are nine stretched pieces
 * of one white disc, which `DiscCache` paints at the pixel size that `density` asks for and keeps
 * for later calls.
 */
#include "platform/ui/brush.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/canvas.h"

namespace scoopwell {
namespace {

// Art made for the canvas's own scale still looks sharp when stretched this much.
constexpr float kTolerableStretch = 1.4f;
constexpr float kMostMagnification = 4;
// A larger disc is stretched. Together with the cache's limit this bounds its memory.
constexpr int kLargestDiscRadius = 256;
constexpr std::size_t kMostDiscs = 128;

}  // namespace

const TexturePtr& DiscCache::Disc(int radius, int softness) {
  // Emptied before the lookup, not after it, as the reference returned points into the map. It
  // holds until a later call finds the map too full.
  if (discs_.size() > kMostDiscs) discs_.clear();
  TexturePtr& disc = discs_[{radius, softness}];
  if (disc) return disc;
  const int side = 2 * (radius + Rim(softness));
  const float blur = softness + 1.f;
  disc = Texture::From(Bitmap::Paint(side, side, [&](Vec2 uv) {
    // Half opaque on the radius itself. With radius 10 and softness 0 the edge runs from 1 at 9.5
    // pixels to 0 at 10.5.
    const float inside = Clamp01((radius - glm::length(uv - 0.5f) * side) / blur + 0.5f);
    return kWhite.WithAlpha(softness ? glm::smoothstep(0.f, 1.f, inside) : inside);
  }));
  return disc;
}

float Brush::density() const {
  const float canvas = Canvas::scaleFactor();
  const float stretch = glm::length(Vec3(toScreen_[1])) / canvas;
  // At canvas scale 2 a node grown 1.2 times keeps density 2, one grown 1.5 times gets 4, and none
  // gets more than 8.
  return canvas *
         (stretch <= kTolerableStretch ? 1 : std::min(std::ceil(stretch), kMostMagnification));
}

Vec2 Brush::ToPixelGrid(Vec2 point) const {
  // While it turns or grows, snapping would make it tremble.
  const float scale = Canvas::scaleFactor();
  const bool atRest =
      std::abs(toScreen_[0].x - scale) + std::abs(toScreen_[1].y - scale) < scale * 1e-4f;
  const Vec2 onScreen = toScreen_ * Vec4(point, 0, 1);
  return atRest ? (glm::round(onScreen) - onScreen) / scale : Vec2();
}

Painter::Vertex Brush::VertexAt(Vec2 point, Vec2 uv, Color color) const {
  return {Vec2(toScreen_ * Vec4(point, 0, 1)), uv, color.WithAlpha(color.a * alpha_)};
}

void Brush::Rectangle(const TexturePtr& texture, const Rect& area, Color color,
                      const Rect& uv) const {
  if (area.size().x <= 0 || area.size().y <= 0) return;
  const auto corner = [&](Vec2 share) {
    return VertexAt(glm::mix(area.min, area.max, share), glm::mix(uv.min, uv.max, share), color);
  };
  painter_.Quad(texture, {corner({0, 0}), corner({1, 0}), corner({1, 1}), corner({0, 1})});
}

void Brush::Sliced(const TexturePtr& texture, const Rect& area, Color color, float border,
                   Vec2 uvBorder) const {
  // Opposite borders never cross: a border of 10 on a width of 12 becomes 6 on each side.
  const Vec2 inset = glm::min(Vec2(border), area.size() / 2.f);
  const Vec2 cuts[] = {area.min, area.min + inset, area.max - inset, area.max};
  const Vec2 uvCuts[] = {Vec2(0), uvBorder, 1.f - uvBorder, Vec2(1)};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      const auto piece = [&](const Vec2* lines) {
        return Rect{{lines[column].x, lines[row].y}, {lines[column + 1].x, lines[row + 1].y}};
      };
      Rectangle(texture, piece(cuts), color, piece(uvCuts));
    }
  }
}

void Brush::Rounded(const Rect& area, Color color, float radius, float softness) const {
  radius = std::min({std::max(radius, softness / 2), area.size().x / 2, area.size().y / 2});
  if (radius <= 0) return Rectangle(nullptr, area, color);

  // At least 1, as the next line divides by it. Radius 10 at density 3 gives 30 pixels, each a
  // third of a unit.
  const int radiusPixels = std::clamp(RoundToInt(radius * density()), 1, kLargestDiscRadius);
  const float pixel = radius / radiusPixels;
  const int softnessPixels = std::min(RoundToInt(softness / pixel), 2 * radiusPixels);
  const float rim = DiscCache::Rim(softnessPixels) * pixel;
  // The area grows by the disc's clear rim, so that the visible edge falls on the area's own.
  // Cutting the texture at its centre leaves a single point to stretch over the middle.
  Sliced(discs_.Disc(radiusPixels, softnessPixels), {area.min - rim, area.max + rim}, color,
         radius + rim, Vec2(0.5f));
}

void Brush::Sector(TexturePtr texture, const Rect& area, Color color, float share) const {
  if (!texture) {
    texture = discs_.Disc(
        std::clamp(RoundToInt(area.size().y / 2 * density()), 1, kLargestDiscRadius), 0);
  }
  const auto vertex = [&](Vec2 uv) {
    return VertexAt(glm::mix(area.min, area.max, uv), uv, color);
  };
  const auto onEdge = [&](float degrees) {
    const Vec2 direction = Direction(90 - degrees);
    // Pushes the direction out to the square's edge: at 45 degrees both parts become 1, which is
    // the corner.
    return vertex(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // In eighths, so that each piece has a straight outer edge.
  const float end = 360 * Clamp01(share);
  // A share of 0.3 ends at 108 degrees and makes pieces up to 45, 90 and 108; a share of 0 makes
  // none.
  for (float from = 0; from < end; from += 45) {
    const Painter::Vertex piece[] = {vertex(Vec2(0.5f)), onEdge(from),
                                     onEdge(std::min(from + 45, end))};
    const std::uint16_t indices[] = {0, 1, 2};
    painter_.Triangles(texture, piece, indices);
  }
}

}  // namespace scoopwell
