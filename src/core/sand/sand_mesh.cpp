#include "core/sand/sand_mesh.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/geometry/triangulator.h"

namespace scoopwell {
namespace {

// The board units that one copy of the sand texture covers.
constexpr float kTextureSpan = 30;
// Two edges share their shading when they bend by less than about 40 degrees.
constexpr float kSmoothBend = 0.76f;
// How far outside an edge to look for the sand that covers it.
constexpr float kProbe = 0.0005f;

// A line round the piece. The lip swells outwards, so wherever other sand adjoins the piece it
// hides behind that sand's face, and no cell needs to know the shape of the next.
struct Ring {
  float outset;
  float depth;   // At most the wall's.
  float facing;  // 0 faces outwards and 1 the viewer.
  float shade;
};
constexpr std::array kRings{Ring{0, 0.01f, 0.7f, 1.05f}, Ring{0.18f, 0.25f, 0.3f, 0.76f},
                            Ring{0.4f, 1000, 0.2f, 0.48f}};
constexpr int kRingCount = kRings.size();

Vec2 TextureAt(Vec2 point) { return point / kTextureSpan + 0.5f; }

Vec2 OutwardNormal(Vec2 from, Vec2 to) { return Normalized(Vec2(to.y - from.y, from.x - to.x)); }

// One vertex on every ring.
void AddColumn(Mesh& mesh, Vec2 point, Vec2 outward, float wallDepth) {
  for (const Ring& ring : kRings) {
    const float depth = std::min(ring.depth, wallDepth);
    mesh.positions.emplace_back(point + outward * ring.outset, depth);
    mesh.normals.push_back(glm::normalize(Vec3(outward * (1 - ring.facing), -ring.facing)));
    // The texture carries on over the edge as if the wall were folded flat.
    mesh.uvs.push_back(TextureAt(point + outward * (ring.outset + depth * 0.4f)));
    mesh.colors.push_back(kWhite.Shaded(ring.shade));
  }
}

void JoinLastTwoColumns(Mesh& mesh) {
  const int b = static_cast<int>(mesh.positions.size()) - kRingCount;
  const int a = b - kRingCount;
  for (int i = 0; i + 1 < kRingCount; ++i) {
    mesh.indices.insert(mesh.indices.end(), {a + i, b + i, a + i + 1, b + i, b + i + 1, a + i + 1});
  }
}

}  // namespace

void BuildSandFace(Mesh& mesh, std::span<const Vec2> outline) {
  mesh.Clear();
  for (const Vec2& point : outline) mesh.AddVertex({point, 0}, {0, 0, -1}, TextureAt(point));
  mesh.indices = Triangulator(outline).Triangulate();
}

void BuildSandWall(Mesh& mesh, std::span<const Vec2> outline, float depth,
                   std::span<const Rect> solid) {
  struct Edge {
    Vec2 from, to, outward;
    bool open;
  };
  const auto edgeAt = [&](size_t i) {
    const Vec2 from = outline[i % outline.size()], to = outline[(i + 1) % outline.size()];
    const Vec2 outward = OutwardNormal(from, to);
    const Vec2 outside = (from + to) / 2.f + outward * kProbe;
    const auto covers = [&](const Rect& area) { return area.Contains(outside); };
    return Edge{from, to, outward, std::ranges::none_of(solid, covers)};
  };
  const auto blends = [](const Edge& a, const Edge& b) {
    return a.open && b.open && glm::dot(a.outward, b.outward) > kSmoothBend;
  };
  const auto extendTo = [&](Vec2 point, Vec2 outward) {
    AddColumn(mesh, point, outward, depth);
    JoinLastTwoColumns(mesh);
  };

  mesh.Clear();
  if (outline.empty()) return;
  Edge before = edgeAt(outline.size() - 1), edge = edgeAt(0);
  for (size_t i = 0; i < outline.size(); ++i) {
    const Edge after = edgeAt(i + 1);
    if (edge.open) {
      if (i == 0 || !before.open) {
        const Vec2 start = blends(before, edge) ? before.outward + edge.outward : edge.outward;
        AddColumn(mesh, edge.from, Normalized(start), depth);
      }
      if (blends(edge, after)) {
        extendTo(edge.to, Normalized(edge.outward + after.outward));
      } else {
        extendTo(edge.to, edge.outward);
        if (after.open) extendTo(edge.to, after.outward);
      }
    }
    before = std::exchange(edge, after);
  }
}

}  // namespace scoopwell
