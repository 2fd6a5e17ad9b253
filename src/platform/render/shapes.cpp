/*
 * Builds meshes and 2D outlines from a few measures. Lathed and extruded solids start as stations,
 * 2D points with normals, mostly made by `StationsOf`; `Spin` turns them about the y axis,
 * `Extrude` repeats them through its depth, and `Stitch` joins the rows of vertices. Flat faces
 * come from `Filled`, which needs a counter-clockwise outline, and boxes from one face made six
 * times. The viewer looks along +z, so a front has the normal (0, 0, -1) and its triangles run
 * clockwise.
 */
#include "platform/render/shapes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace scoopwell::shapes {
namespace {

// The cosine of the largest bend that is still shaded as a curve: 40 degrees.
constexpr float kSmoothBend = 0.76f;
constexpr int kBevelSteps = 3;
// Keeps the bevel at a needle-sharp corner from shooting across the outline.
constexpr float kLongestMitre = 2.5f;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

std::vector<Vec2> WithoutRepeats(std::vector<Vec2> points) {
  // Two points are the same when the step between them is too short to have a direction, as a side
  // between them would have no normal. Only neighbours are compared; `CounterClockwise` checks the
  // last against the first.
  const auto same = [](Vec2 a, Vec2 b) { return Normalized(a - b) == Vec2(); };
  points.erase(std::unique(points.begin(), points.end(), same), points.end());
  return points;
}

std::vector<Vec2> CounterClockwise(const std::vector<Vec2>& outline) {
  std::vector<Vec2> points = WithoutRepeats(outline);
  if (points.size() > 1 && Normalized(points.front() - points.back()) == Vec2()) points.pop_back();
  float area = 0;
  for (std::size_t i = 0; i < points.size(); ++i) {
    // Adds up to twice the area, above zero for a counter-clockwise outline: a unit square gives
    // 2, or -2 the other way round.
    area += Cross(points[i], points[(i + 1) % points.size()]);
  }
  if (area < 0) std::ranges::reverse(points);
  return points;
}

// A point of a profile or outline. A sharp corner makes two, one for each of its sides.
struct Station {
  Vec2 point;
  Vec2 normal;     // To the right of the way.
  Vec2 mitre;      // The step that moves both sides outwards by 1.
  float distance;  // Along the way.
};

// A closed way ends with its first point again.
std::vector<Station> StationsOf(const std::vector<Vec2>& points, bool closed) {
  const int count = static_cast<int>(points.size());
  const auto normalOfSide = [&](int side) {
    // Side `i` runs from point `i` to the next. Side -1 wraps round a closed way; on an open one,
    // which needs two points, each end uses its only side.
    side = closed ? (side + count) % count : std::clamp(side, 0, count - 2);
    const Vec2 along = Normalized(points[(side + 1) % count] - points[side]);
    return Vec2(along.y, -along.x);
  };

  std::vector<Station> stations;
  float distance = 0;
  // `closed` adds one more station at the first point, with the full length as its distance, so
  // that a texture does not run backwards over the last side.
  for (int i = 0; i < count + closed; ++i) {
    const Vec2 point = points[i % count];
    if (i > 0) distance += glm::distance(point, points[i - 1]);
    const Vec2 before = normalOfSide(i - 1);
    const Vec2 after = normalOfSide(i);
    const Vec2 between = Normalized(before + after);
    // Normals (1, 0) and (0, 1) give a `between` of (0.71, 0.71) and a dot product of 0.71, so the
    // mitre is (1, 1). The lower limit of 0.4 caps its length at 2.5.
    const Vec2 mitre = between / std::max(glm::dot(between, after), 1 / kLongestMitre);
    if (glm::dot(before, after) > kSmoothBend) {
      stations.push_back({point, between, mitre, distance});
    } else {
      stations.push_back({point, before, mitre, distance});
      stations.push_back({point, after, mitre, distance});
    }
  }
  return stations;
}

// Joins the last `rows` x `columns` vertices. Seen from the front, rows go up and columns right.
void Stitch(Mesh& mesh, int rows, int columns) {
  // Counts back from the end, so nothing else may be added to the mesh before this runs.
  const int first = static_cast<int>(mesh.positions.size()) - rows * columns;
  const auto addUnlessThin = [&](int a, int b, int c) {
    const std::vector<Vec3>& at = mesh.positions;
    // Drops the triangles without area at a pole or between the two stations of a sharp corner.
    // The comparison is exact, so points meant to coincide must be equal to the last bit.
    if (at[a] != at[b] && at[b] != at[c] && at[c] != at[a]) mesh.AddTriangle(a, b, c);
  };
  for (int row = 0; row + 1 < rows; ++row) {
    for (int column = 0; column + 1 < columns; ++column) {
      const int corner = first + row * columns + column;
      addUnlessThin(corner, corner + columns, corner + columns + 1);
      addUnlessThin(corner, corner + columns + 1, corner + 1);
    }
  }
}

// Cuts ears off a counter-clockwise outline until nothing is left.
Mesh Filled(const std::vector<Vec2>& points) {
  Mesh mesh;
  for (const Vec2& point : points) mesh.AddVertex({point, 0}, {0, 0, -1}, point);
  std::vector<int> ring(points.size());
  std::iota(ring.begin(), ring.end(), 0);
  const auto isEar = [&](Vec2 a, Vec2 b, Vec2 c) {
    // An ear turns left and has no other point of the ring inside it or on its edges. Points in
    // the same place as one of its corners do not count.
    return Cross(b - a, c - b) > 0 && std::ranges::none_of(ring, [&](int other) {
             const Vec2 p = points[other];
             return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 &&
                    Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
           });
  };
  // `misses` counts the tips in a row that were no ears. When the whole ring has been tried in
  // vain, as can happen if the outline crosses itself, the loop ends and the rest stays open.
  for (std::size_t at = 0, misses = 0; ring.size() >= 3 && misses < ring.size();) {
    const std::size_t tip = (at + 1) % ring.size();
    const int a = ring[at % ring.size()], b = ring[tip], c = ring[(at + 2) % ring.size()];
    // After a cut this index holds the point behind the ear, so the next try starts there and the
    // triangles do not all fan out from one point. The square 0 1 2 3 loses 1, then 3.
    at = tip;
    ++misses;
    if (!isEar(points[a], points[b], points[c])) continue;
    mesh.AddTriangle(a, c, b);
    ring.erase(ring.begin() + tip);
    misses = 0;
  }
  return mesh;
}

Mesh Spin(const std::vector<Station>& profile, int segments) {
  Mesh mesh;
  for (const Station& station : profile) {
    for (int i = 0; i <= segments; ++i) {
      const float u = static_cast<float>(i) / segments;
      // Starts at the back and passes the front from left to right, as `Stitch` expects. The
      // modulo puts the last column exactly on the first, while `u` still reaches 1.
      const Vec2 out = Direction(90 + 360.f * (i % segments) / segments);
      const auto spun = [out](Vec2 v) { return Vec3(out.x * v.x, v.y, out.y * v.x); };
      mesh.AddVertex(spun(station.point), spun(station.normal),
                     {u, station.distance / profile.back().distance});
    }
  }
  Stitch(mesh, static_cast<int>(profile.size()), segments + 1);
  return mesh;
}

void Extend(std::vector<Vec2>& points, const std::vector<Vec2>& more) {
  points.insert(points.end(), more.begin(), more.end());
}

// The face of a rounded box that looks at the viewer, with its half of each rounded edge.
Mesh RoundedFace(Vec3 size, float radius, int steps) {
  const Vec3 core = glm::max(size / 2.f - radius, 0.f);
  struct Line {
    float side;
    float lean;
  };
  std::vector<Line> lines;
  // A lean is the tangent of an angle that reaches 45 degrees at the outermost line, where the
  // neighbouring face has the same normals and so the same points. The two lines that lean by 0
  // bound the flat middle. `steps` must be at least 1.
  for (int i = steps; i >= 0; --i) lines.push_back({-1, -std::tan(kPi / 4 * i / steps)});
  for (int i = 0; i <= steps; ++i) lines.push_back({1, std::tan(kPi / 4 * i / steps)});

  Mesh face;
  for (const Line& y : lines) {
    for (const Line& x : lines) {
      const Vec3 normal = Normalized(Vec3(x.lean, y.lean, -1));
      face.AddVertex(core * Vec3(x.side, y.side, -1) + normal * radius, normal);
    }
  }
  Stitch(face, static_cast<int>(lines.size()), static_cast<int>(lines.size()));
  return face.ProjectUvs(XY(size));
}

// Six faces, each made looking at the viewer for the box as seen from that side.
template <typename MakeFace>
Mesh SixFaces(Vec3 size, const MakeFace& makeFace) {
  Mesh box;
  for (const float turn : {0.f, 180.f}) {
    box.Append(makeFace(size), {.euler = {0, turn, 0}});
    // Seen from here the depth is the width: a box of 1 by 2 by 3 needs a face of 3 by 2, at half
    // of 1 from the centre.
    box.Append(makeFace({size.z, size.y, size.x}), {.euler = {0, turn + 90, 0}});
    box.Append(makeFace({size.x, size.z, size.y}), {.euler = {turn + 90, 0, 0}});
  }
  return box;
}

}  // namespace

Mesh Quad(Vec2 size) {
  Mesh mesh;
  for (const Vec2& uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    mesh.AddVertex({(uv - 0.5f) * size, 0}, {0, 0, -1}, uv);
  }
  mesh.AddQuad(0, 1, 2, 3);
  return mesh;
}

Mesh Disc(float radius, int segments) {
  return Filled(Circle(radius, segments)).ProjectUvs(Vec2(2 * radius));
}

Mesh Polygon(const std::vector<Vec2>& outline) { return Filled(CounterClockwise(outline)); }

Mesh Box(Vec3 size) {
  return SixFaces(size, [](Vec3 seen) {
    return Quad(XY(seen)).Placed({.position = {0, 0, -seen.z / 2}});
  });
}

Mesh RoundedBox(Vec3 size, float radius, int steps) {
  radius = std::min({radius, size.x / 2, size.y / 2, size.z / 2});
  // Two faces share each edge.
  const int stepsOfFace = std::max(1, (steps + 1) / 2);
  // Each edge gets an even number of steps: 3 becomes 2 for each face, so 4 in all.
  return SixFaces(size, [&](Vec3 seen) { return RoundedFace(seen, radius, stepsOfFace); });
}

Mesh Sphere(float radius, int segments) {
  const int rings = std::max(2, segments / 2);
  std::vector<Station> profile;
  for (const Vec2& out : Arc({}, 1, -90, 90, rings)) {
    profile.push_back({out * radius, out, out, static_cast<float>(profile.size())});
  }
  // The cosine of 90 degrees is not quite 0 in floats. Without this the poles would be tiny rings,
  // whose slivers `Stitch` would keep.
  profile.front().point.x = profile.back().point.x = 0;
  return Spin(profile, segments);
}

Mesh Cylinder(float radius, float height, float bevel, int segments) {
  bevel = std::min({bevel, radius, height / 2});
  const Vec2 corner = Vec2(radius, height / 2) - bevel;
  // A bevel that is all of the end is a dome, and needs more steps than an edge.
  const int steps = bevel < radius / 2 ? kBevelSteps : std::max(kBevelSteps, segments / 4);
  std::vector<Vec2> profile{{0, -height / 2}};
  Extend(profile, Arc({corner.x, -corner.y}, bevel, -90, 0, steps));
  Extend(profile, Arc(corner, bevel, 0, 90, steps));
  profile.emplace_back(0, height / 2);

  // With a bevel of 0 each arc is one point repeated, which would leave sides without a normal.
  std::vector<Station> stations = StationsOf(WithoutRepeats(profile), false);
  // Exact normals keep the ends flat and the side straight right up to the bevel.
  for (Station& station : stations) {
    // `out` starts at the nearest point of the rectangle inside the bevels: it is (0, bevel) on
    // the flat top and (bevel, 0) on the side. At a bevel of 0 it is zero, so the sharp corner
    // keeps its two normals.
    const Vec2 out = station.point - glm::clamp(station.point, -corner, corner);
    if (bevel > 0) station.normal = Normalized(out);
  }
  return Spin(stations, segments);
}

Mesh Cone(float radius, float height, int segments) {
  return Lathe({{0, -height / 2}, {radius, -height / 2}, {0, height / 2}}, segments);
}

Mesh Capsule(float radius, float height, int segments) {
  // The height includes the domes: a radius of 1 and a height of 3 leave a straight part of 1. A
  // height below twice the radius limits the bevel, and the ends stay partly flat.
  return Cylinder(radius, height, radius, segments);
}

Mesh Torus(float radius, float tubeRadius, int segments) {
  // Ten points bend by 36 degrees each and are shaded as a curve; eight would bend by 45 and show
  // edges.
  std::vector<Vec2> profile = Circle(tubeRadius, std::max(10, segments * 3 / 8));
  for (Vec2& point : profile) point.x += radius;
  return Spin(StationsOf(profile, true), segments);
}

Mesh Lathe(const std::vector<Vec2>& profile, int segments) {
  // Normals lie to the right of the way, so a profile at positive x has to run upwards for its
  // surface to face outwards.
  const std::vector<Vec2> points = WithoutRepeats(profile);
  return points.size() < 2 ? Mesh() : Spin(StationsOf(points, false), segments);
}

Mesh Extrude(const std::vector<Vec2>& outline, float depth, float bevel) {
  const std::vector<Vec2> points = CounterClockwise(outline);
  if (points.size() < 3) return {};
  bevel = std::min(bevel, depth / 2);
  const std::vector<Station> stations = StationsOf(points, true);

  // The rim, from the front round to the back. A `lean` is (outwards, backwards).
  Mesh mesh;
  int rows = 0;
  const int steps = bevel > 0 ? kBevelSteps : 0;
  for (const float side : {1.f, -1.f}) {
    for (int step = 0; step <= steps; ++step, ++rows) {
      // The angles are 90, 60, 30, 0 and then 0, -30, -60, -90. With a depth of 1 and a bevel of
      // 0.1, `z` falls from 0.5 to 0.4 and then from -0.4 to -0.5. Rising rows would turn the rim
      // inside out. Without a bevel there is one row a side, at angle 0.
      const Vec2 lean = Direction(90.f * (side > 0 ? steps - step : -step) / kBevelSteps);
      const float z = side * (depth / 2 - bevel) + lean.y * bevel;
      for (const Station& station : stations) {
        const Vec2 point = station.point - station.mitre * bevel * (1 - lean.x);
        // The front face's texture carries on over the edge and down the side.
        const Vec2 uv = point + station.mitre * (z + depth / 2);
        mesh.AddVertex({point, z}, {station.normal * lean.x, lean.y}, uv);
      }
    }
  }
  Stitch(mesh, rows, static_cast<int>(stations.size()));

  // Filled first and drawn in after: where a corner is tighter than the bevel, the inner outline
  // crosses itself and could not be filled.
  Mesh face = Filled(points);
  for (std::size_t i = 0; i < points.size(); ++i) {
    // `Filled` has left the outline itself in the uvs. Stations copy their points unchanged, so an
    // exact match is found, and both stations of a sharp corner share one mitre.
    face.uvs[i] -= std::ranges::find(stations, points[i], &Station::point)->mitre * bevel;
    face.positions[i] = {face.uvs[i], 0};
  }
  mesh.Append(face, {.position = {0, 0, -depth / 2}});
  // Mirrored, not turned, so that the back keeps the outline's x and meets the rim.
  return mesh.Append(face, {.position = {0, 0, depth / 2}, .scale = {1, 1, -1}});
}

Mesh Tube(const std::vector<Vec3>& path, float radius, int sides) {
  std::vector<Vec3> points = path;
  const auto same = [](Vec3 a, Vec3 b) { return Normalized(a - b) == Vec3(); };
  points.erase(std::unique(points.begin(), points.end(), same), points.end());
  if (points.size() < 2) return {};

  Mesh mesh;
  int rows = 0;
  Vec3 across{0, 0, 1};
  float distance = 0;
  const int last = static_cast<int>(points.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    if (i > 0) distance += glm::distance(points[i], points[i - 1]);
    // The mean direction of the two sides that meet here. At either end one of them is zero and
    // the other counts alone.
    const Vec3 along = Normalized(Normalized(points[std::min(i + 1, last)] - points[i]) +
                                  Normalized(points[i] - points[std::max(i - 1, 0)]));
    // Carried from ring to ring, so that the tube does not twist.
    across = Normalized(across - along * glm::dot(across, along));
    // Nothing is left of `across` when the path runs along it, as at the start of a tube along z.
    if (across == Vec3()) across = Normalized(glm::cross(along, Vec3(0.6f, 0.8f, 0)));
    const Vec3 other = glm::cross(across, along);

    // Each end gets a half sphere, reaching `radius` beyond the path, and each point between them
    // a single ring.
    for (int step = i == 0 ? -kBevelSteps : 0; step <= (i == last ? kBevelSteps : 0); ++step) {
      const Vec2 lean = Direction(90.f * step / kBevelSteps);
      for (int side = 0; side <= sides; ++side) {
        const Vec2 round = Direction(360.f * (side % sides) / sides) * lean.x;
        const Vec3 normal = across * round.x + other * round.y + along * lean.y;
        // The texture runs along the tube in units of length, starting at -radius, and once round
        // it from 0 to 1.
        mesh.AddVertex(points[i] + normal * radius, normal,
                       {distance + lean.y * radius, static_cast<float>(side) / sides});
      }
      ++rows;
    }
  }
  Stitch(mesh, rows, sides + 1);
  return mesh;
}

std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps) {
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i) {
    // Both ends are included: 3 steps from 0 to 90 give 0, 30, 60 and 90. With 0 steps only the
    // start remains.
    const float degrees = fromDegrees + (toDegrees - fromDegrees) * i / std::max(steps, 1);
    points.push_back(center + Direction(degrees) * radius);
  }
  return points;
}

std::vector<Vec2> Circle(float radius, int segments) {
  // Stops one segment short, as the first point is not repeated: 4 segments give 0, 90, 180 and
  // 270 degrees.
  return Arc({}, radius, 0, 360 - 360.f / segments, segments - 1);
}

std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int steps) {
  radius = std::min({radius, size.x / 2, size.y / 2});
  std::vector<Vec2> points;
  for (const float start : {0.f, 90.f, 180.f, 270.f}) {
    // The middle of the quarter picks the corner: 90 + 45 = 135 degrees has the signs (-1, 1), the
    // upper left.
    const Vec2 center = glm::sign(Direction(start + 45)) * (size / 2.f - radius);
    Extend(points, Arc(center, radius, start, start + 90, steps));
  }
  return CounterClockwise(points);
}

std::vector<Vec2> Star(int tips, float outerRadius, float innerRadius) {
  std::vector<Vec2> points;
  for (int i = 0; i < 2 * tips; ++i) {
    points.push_back(Direction(90 + 180.f * i / tips) * (i % 2 ? innerRadius : outerRadius));
  }
  return points;
}

std::vector<Vec2> RoundCorners(const std::vector<Vec2>& outline, float reach, int steps) {
  std::vector<Vec2> points;
  const std::size_t count = outline.size();
  for (std::size_t i = 0; i < count; ++i) {
    const Vec2 corner = outline[i];
    // Goes no further than the middle of the side, so that the curves of neighbouring corners can
    // meet but not overlap.
    const auto towards = [&](Vec2 other) {
      return corner +
             Normalized(other - corner) * std::min(reach, glm::distance(other, corner) / 2);
    };
    const Vec2 from = towards(outline[(i + count - 1) % count]);
    const Vec2 to = towards(outline[(i + 1) % count]);
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / steps;
      // A quadratic Bézier curve with the corner as its control point, so it leaves and arrives
      // along the two sides without a kink.
      points.push_back(glm::mix(glm::mix(from, corner, t), glm::mix(corner, to, t), t));
    }
  }
  return CounterClockwise(points);
}

}  // namespace scoopwell::shapes
