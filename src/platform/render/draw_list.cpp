/*
 * Builds the sorted list of what one camera draws. The constructor works out the planes of the
 * view, then lets each running drawable on a visible layer submit itself; `Add` culls those parts
 * and files them as items, shadow casters or both. Sorting comes last.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <limits>
#include <tuple>

#include "platform/base/device.h"
#include "platform/render/camera.h"
#include "platform/render/drawable.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

// In world units beyond the edge of the view.
constexpr float kLongestShadow = 8;

// Solid items come first, nearest first, so that they hide what lies behind them. The rest follow
// by `order` and then farthest first, for blending: distances 3 and 7 sort as 7, 3.
auto PlaceInOrder(const DrawList::Item& item) {
  const Material& material = *item.material;
  const bool solid = material.blend == Blend::Opaque && !material.ignoresDepth;
  return std::tuple(!solid, material.order, solid ? item.distance : -item.distance);
}

}  // namespace

DrawList::DrawList(const Camera& camera, bool withShadows)
    : viewProjection(camera.viewProjection()),
      eye(camera.node().position()),
      right(camera.node().right()),
      up(camera.node().up()),
      forward(camera.node().forward()),
      nearClip_(camera.nearClip),
      focalPixels_(Device::Get().screenSize.y / 2 / std::tan(ToRadians(camera.fieldOfView / 2))),
      withShadows_(withShadows) {
  // Each plane is the last row of the matrix plus or minus one of the others. Dividing by the
  // normal's length makes a dot product with it a distance in world units.
  const Mat4 rows = glm::transpose(viewProjection);
  for (int i = 0; i < 6; ++i) {
    const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
    sides_[i] = plane / glm::length(Vec3(plane));
  }

  // `Add` reads the planes, so they have to be ready by now.
  Drawable::ForEach([&](Drawable& drawable) {
    if (drawable.running() && camera.Sees(drawable.node().layer())) drawable.Submit(*this);
  });
  // Stable, so that a coat follows the surface that it covers.
  std::ranges::stable_sort(items_, {}, PlaceInOrder);
}

void DrawList::Add(const Mesh& mesh, const Material& material, const Mat4& matrix, int part,
                   bool castsShadows) {
  const bool solid = material.blend == Blend::Opaque;
  // Alpha hides only what is blended; an opaque material is drawn even at alpha 0.
  if (mesh.indices.empty() || (!solid && material.color.a <= 0)) return;
  const Bounds bounds = mesh.bounds().Transformed(matrix);
  // A NaN distance would leave the sort without a valid order.
  if (!IsFinite(bounds.size())) return;

  // What is solid hides most when it is sorted by its nearest point.
  float distance = glm::dot(bounds.center() - eye, forward);
  // A box centred 10 ahead and reaching 2 towards the eye counts as 8.
  if (solid) distance -= glm::dot(bounds.size() / 2.f, glm::abs(forward));

  const Item item{&mesh, part, &material, matrix, bounds, distance};
  const float outOfSight = DistanceOutOfSight(bounds);
  if (outOfSight <= 0) items_.push_back(item);
  if (withShadows_ && castsShadows && solid && !material.unlit && outOfSight <= kLongestShadow) {
    shadowCasters_.push_back(item);
  }
}

float DrawList::PixelsPerUnit(Vec3 point) const {
  // Points nearer than the near plane, or behind the eye, count as lying on it, which keeps the
  // divisor positive.
  return focalPixels_ / std::max(glm::dot(point - eye, forward), nearClip_);
}

float DrawList::DistanceOutOfSight(const Bounds& bounds) const {
  const Vec4 center(bounds.center(), 1);
  const Vec3 half = bounds.size() / 2.f;
  float distance = std::numeric_limits<float>::lowest();
  for (const Vec4& side : sides_) {
    // The distance of the box's innermost corner from this plane: a centre 5 outside with a reach
    // of 2 gives 3. The largest over the planes counts, as being outside one is enough.
    distance = std::max(distance, -glm::dot(side, center) - glm::dot(glm::abs(Vec3(side)), half));
  }
  return distance;
}

}  // namespace scoopwell
