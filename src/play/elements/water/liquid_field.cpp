#include "play/elements/water/liquid_field.h"

#include <algorithm>

#include "platform/render/mesh.h"

namespace scoopwell {
namespace {

constexpr float kCell = 0.4f;
// No shader shows a lower field than this.
constexpr float kFaintest = 0.05f;
// From this height on, a point counts in full towards the depth of those below it.
constexpr float kSubmerged = 0.6f;

}  // namespace

void LiquidField::Cover(std::span<const Mound> mounds, Mesh& mesh) {
  mesh.Clear();
  if (mounds.empty()) return;
  LayGrid(mounds);
  for (const Mound& mound : mounds) Raise(mound);
  SoundDepths();

  for (int y = 0; y + 1 < rows_; ++y) {
    for (int x = 0; x + 1 < columns_; ++x) {
      const float highest = std::max(
          {at(x, y).height, at(x, y + 1).height, at(x + 1, y + 1).height, at(x + 1, y).height});
      if (highest < kFaintest) continue;
      mesh.AddQuad(VertexAt(x, y, mesh), VertexAt(x, y + 1, mesh), VertexAt(x + 1, y + 1, mesh),
                   VertexAt(x + 1, y, mesh));
    }
  }
}

// Its points keep their places on the board, or still water would shimmer when a drop falls.
void LiquidField::LayGrid(std::span<const Mound> mounds) {
  Rect area{mounds.front().center, mounds.front().center};
  for (const auto& [center, reach] : mounds) {
    area = {glm::min(area.min, center - reach), glm::max(area.max, center + reach)};
  }
  origin_ = (glm::floor(area.min / kCell) - 1.f) * kCell;
  columns_ = static_cast<int>((area.max.x - origin_.x) / kCell) + 3;
  rows_ = static_cast<int>((area.max.y - origin_.y) / kCell) + 3;
  points_.assign(columns_ * rows_, {});
}

void LiquidField::Raise(const Mound& mound) {
  const Vec2 center = (mound.center - origin_) / kCell;
  const float reach = mound.reach / kCell;
  const glm::ivec2 first(glm::ceil(center - reach)), last(center + reach);
  for (int y = first.y; y <= last.y; ++y) {
    for (int x = first.x; x <= last.x; ++x) {
      const Vec2 away = (Vec2(x, y) - center) / reach;
      const float nearness = std::max(1 - glm::dot(away, away), 0.f);
      at(x, y).height += nearness * nearness;
    }
  }
}

// Depth spreads sideways on its way down, so that a splash casts no hard stripe below it.
void LiquidField::SoundDepths() {
  for (int y = rows_ - 2; y >= 0; --y) {
    for (int x = 1; x + 1 < columns_; ++x) {
      float sum = 0, weight = kFaintest;
      for (int side = -1; side <= 1; ++side) {
        const Point& above = at(x + side, y + 1);
        sum += above.height * (above.depth + kCell);
        weight += above.height;
      }
      at(x, y).depth = sum / weight * Clamp01(at(x, y).height / kSubmerged);
    }
  }
}

int LiquidField::VertexAt(int x, int y, Mesh& mesh) {
  Point& point = at(x, y);
  if (point.vertex < 0) {
    point.vertex =
        mesh.AddVertex({origin_ + Vec2(x, y) * kCell, 0}, {0, 0, -1}, {point.height, point.depth});
  }
  return point.vertex;
}

}  // namespace scoopwell
