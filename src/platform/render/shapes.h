// The meshes that models are put together from, with normals and texture coordinates. All are
// centred on the origin; round ones stand on the y axis. `kFacingViewer` turns that axis to -z.
//
//   static const MeshPtr kPeg = Share(shapes::Cylinder(1, 4, 0.3f)
//       .Append(shapes::Sphere(0.5f), {.position = {0, 2, 0}, .color = kRed})
//       .Placed({.euler = shapes::kFacingViewer}));
#pragma once

#include <vector>

#include "platform/render/mesh.h"

namespace scoopwell::shapes {

inline const Vec3 kFacingViewer{-90, 0, 0};

// Faces the viewer, and shows the whole texture.
Mesh Quad(Vec2 size);
Mesh Disc(float radius, int segments = 32);
// A flat, filled outline that faces the viewer. Texture coordinates are its x and y.
Mesh Polygon(const std::vector<Vec2>& outline);

// Each face shows the whole texture.
Mesh Box(Vec3 size);
Mesh RoundedBox(Vec3 size, float radius, int steps = 3);

// The texture goes once round these, its middle towards the viewer, and once from bottom to top.
Mesh Sphere(float radius, int segments = 32);
Mesh Cylinder(float radius, float height, float bevel = 0, int segments = 24);
Mesh Cone(float radius, float height, int segments = 20);
// `height` includes the round ends.
Mesh Capsule(float radius, float height, int segments = 20);
Mesh Torus(float radius, float tubeRadius, int segments = 32);
// Spins a profile of (radius, y) points. List them up the outside, and for a vessel on down the
// inside. Bends of more than 40 degrees stay sharp.
Mesh Lathe(const std::vector<Vec2>& profile, int segments = 32);

// A slab `depth` thick along z from an outline without holes, which may be concave and wind either
// way. `bevel` rounds its edges off inwards. Texture coordinates are in units: x and y on the
// faces.
Mesh Extrude(const std::vector<Vec2>& outline, float depth, float bevel = 0);

// A round tube with round ends. The texture goes once round it (v) and once a unit along it (u).
Mesh Tube(const std::vector<Vec3>& path, float radius, int sides = 10);

// --- Outlines and profiles, counter-clockwise

// `steps` + 1 points, both ends included.
std::vector<Vec2> Arc(Vec2 center, float radius, float fromDegrees, float toDegrees, int steps);
std::vector<Vec2> Circle(float radius, int segments = 32);
std::vector<Vec2> RoundedRectangle(Vec2 size, float radius, int steps = 5);
// One tip points up.
std::vector<Vec2> Star(int tips, float outerRadius, float innerRadius);
// Replaces each corner of a closed outline by a curve that starts up to `reach` before it.
std::vector<Vec2> RoundCorners(const std::vector<Vec2>& outline, float reach, int steps = 4);

}  // namespace scoopwell::shapes
