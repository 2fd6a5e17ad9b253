// Paints in the space of one node of a canvas, faded by the canvas groups above it.
#pragma once

#include <map>
#include <utility>

#include "platform/render/painter.h"

namespace scoopwell {

// The white discs that rounded corners are cut from. Sizes are pixels.
class DiscCache {
 public:
  // The clear rim between the disc's radius and the texture's edge.
  static int Rim(int softness) { return softness / 2 + 2; }

  const TexturePtr& Disc(int radius, int softness);

 private:
  std::map<std::pair<int, int>, TexturePtr> discs_;
};

class Brush {
 public:
  static constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

  Brush(Painter& painter, DiscCache& discs, const Mat4& toScreen, float alpha)
      : painter_(painter), discs_(discs), toScreen_(toScreen), alpha_(alpha) {}

  // Pixels to a unit that art should be made for. It holds still while the node bounces.
  float density() const;
  // The shift that puts that point on a corner between pixels.
  Vec2 ToPixelGrid(Vec2 point) const;

  void Rectangle(const TexturePtr& texture, const Rect& area, Color color,
                 const Rect& uv = kWholeTexture) const;
  // The border keeps its width and the middle stretches.
  void Sliced(const TexturePtr& texture, const Rect& area, Color color, float border,
              Vec2 uvBorder) const;
  void Rounded(const Rect& area, Color color, float radius, float softness) const;
  // That share of the area, clockwise from the top. Without a texture, of a disc.
  void Sector(TexturePtr texture, const Rect& area, Color color, float share) const;

 private:
  Painter::Vertex VertexAt(Vec2 point, Vec2 uv, Color color) const;

  Painter& painter_;
  DiscCache& discs_;
  Mat4 toScreen_;
  float alpha_;
};

}  // namespace scoopwell
