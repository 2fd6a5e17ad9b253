// The shapes that are cut out of the sand. Arguments are in board units.
#pragma once

#include <span>

#include "core/geometry/path.h"

namespace scoopwell {

// What a round finger sweeps on its way; a circle when it stays where it is.
Path GetCutterTouchPath(Vec2 toPos, Vec2 fromPos, float radius);
// A slice of a disc, counter-clockwise from `rotation`. Both angles are radians.
Path GetCutterArcPath(Vec2 pos, float rotation, float arcLength, float radius);
Path GetCutterBoxPath(Vec2 pos, Vec2 size, float degrees);
// A collider's own points, scaled, turned and moved to `pos`.
Path GetPathForCollider(Vec2 pos, std::span<const Vec2> points, float scaleUp, float degrees);
// A star with one tip straight up.
Path GetCutterExplosionPath(Vec2 fromPos, float outerRadius, float innerRadius);
// What lies outside a quarter circle, from `degrees` on, and inside the square round it. At an
// angle that is not a quarter turn, just the arc.
Path GetCutterCornerPath(Vec2 center, float radius, int degrees);

}  // namespace scoopwell
