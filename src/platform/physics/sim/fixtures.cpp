/*
 * Builds Box2D fixtures for a figure, converting board units to meters on the way. `AddFixtures`
 * picks one route by the figure's kind, and `FixtureMaker` collects what that route creates.
 * Outlines pass through `Cleaned` first, which gives the winding and the corner spacing that the
 * later steps rely on. `ResizeInPlace` is the cheaper way for circles: callers try it first and
 * rebuild when it returns false.
 */
#include "platform/physics/sim/fixtures.h"

#include <box2d/b2_chain_shape.h>
#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <algorithm>

#include "platform/physics/sim/outline.h"
#include "platform/physics/sim/units.h"

namespace scoopwell::sim {
namespace {

constexpr float kLeastRadius = 0.005f;
// The margin that Box2D keeps around every polygon, in board units.
constexpr float kSkin = b2_polygonRadius / kMetersPerUnit;

class FixtureMaker {
 public:
  FixtureMaker(b2Body& body, const b2FixtureDef& model) : body_(body), model_(model) {}

  void AddCircle(Vec2 center, float radius) {
    if (radius < kLeastRadius) return;
    b2CircleShape circle;
    circle.m_p = ToMeters(center);
    circle.m_radius = radius * kMetersPerUnit;
    Add(circle);
  }

  // Cleaning leaves either nothing or at least three corners, since two have no area, and keeps
  // neighbours further apart than the slop that `CreateLoop` asserts on.
  void AddLoop(const Outline& outline) {
    const Outline cleaned = Cleaned(outline);
    if (cleaned.empty()) return;
    std::vector<b2Vec2> corners(cleaned.size());
    std::ranges::transform(cleaned, corners.begin(), ToMeters);
    b2ChainShape chain;
    chain.CreateLoop(corners.data(), static_cast<int>(corners.size()));
    Add(chain);
  }

  void AddSolid(const Outline& outline) {
    for (const Outline& piece : ConvexPieces(Cleaned(outline), b2_maxPolygonVertices)) {
      AddConvex(piece);
    }
  }

  // Two crossed slabs and a circle on each corner. The circles stand out by a hair, so the box
  // slides on them and its slabs never catch on a seam in the ground.
  void AddRoundedBox(const Outline& corners, float radius) {
    // Box2D adds the skin around the slabs again, so they end at `radius` while the circles reach
    // `radius + kSkin`. A radius below the skin leaves the slabs at the box's own size.
    const float rim = std::max(radius - kSkin, 0.f);
    for (std::size_t side = 0; side < 2; ++side) {
      const Vec2 a = corners[side], b = corners[side + 1], c = corners[side + 2];
      const Vec2 d = corners[(side + 3) % 4];
      const Vec2 along = Normalized(b - a);
      // `out` points from side ab towards side cd whichever way the corners run, so subtracting it
      // at a and b and adding it at c and d widens the slab both ways.
      const Vec2 out = Vec2(-along.y, along.x) * (Cross(along, c - b) < 0 ? -rim : rim);
      AddSolid({a - out, b - out, c + out, d + out});
    }
    for (const Vec2& corner : corners) AddCircle(corner, radius + kSkin);
  }

  std::vector<b2Fixture*> fixtures;

 private:
  // Filled in by hand: `b2PolygonShape::Set` welds again, and asserts when little is left.
  void AddConvex(const Outline& piece) {
    b2PolygonShape polygon;
    polygon.m_count = static_cast<int>(piece.size());
    for (std::size_t i = 0; i < piece.size(); ++i) {
      // Dividing by the edge's length needs neighbours that differ, which the cleaned pieces
      // guarantee.
      const Vec2 along = glm::normalize(piece[(i + 1) % piece.size()] - piece[i]);
      polygon.m_vertices[i] = ToMeters(piece[i]);
      // This points outwards because pieces run counter-clockwise: a bottom edge along (1, 0) gets
      // (0, -1).
      polygon.m_normals[i] = {along.y, -along.x};
      // The mean of the corners, not the centre of area; it lies inside any convex piece.
      polygon.m_centroid += ToMeters(piece[i] / static_cast<float>(piece.size()));
    }
    Add(polygon);
  }

  void Add(const b2Shape& shape) {
    // `CreateFixture` clones the shape, so a local one will do; the pointer is set anew for each
    // call.
    model_.shape = &shape;
    fixtures.push_back(body_.CreateFixture(&model_));
  }

  b2Body& body_;
  b2FixtureDef model_;
};

}  // namespace

std::vector<b2Fixture*> AddFixtures(b2Body& body, b2FixtureDef model, const Figure& figure,
                                    bool mayBeHollow) {
  if (figure.points.empty()) return {};
  FixtureMaker maker(body, model);
  if (figure.kind == Figure::Kind::Circle) {
    maker.AddCircle(figure.points.front(), figure.radius);
  } else if (figure.kind == Figure::Kind::Box && figure.radius > 0) {
    maker.AddRoundedBox(figure.points, figure.radius);
  } else if (figure.kind == Figure::Kind::Outline && mayBeHollow) {
    maker.AddLoop(figure.points);
  } else {
    maker.AddSolid(figure.points);
  }
  return std::move(maker.fixtures);
}

bool ResizeInPlace(const std::vector<b2Fixture*>& fixtures, const Figure& figure) {
  if (figure.kind != Figure::Kind::Circle || figure.radius < kLeastRadius || fixtures.empty()) {
    return false;
  }
  // The cast relies on the fixtures having come from a circle. The body's mass is not updated
  // here; `Shape::Build` reports the change to the body afterwards.
  auto& circle = static_cast<b2CircleShape&>(*fixtures.front()->GetShape());
  circle.m_p = ToMeters(figure.points.front());
  circle.m_radius = figure.radius * kMetersPerUnit;
  // Only a move makes Box2D look at the size again.
  b2Body& body = *fixtures.front()->GetBody();
  body.SetTransform(body.GetPosition(), body.GetAngle());
  return true;
}

}  // namespace scoopwell::sim
