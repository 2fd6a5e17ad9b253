// What marks a ball, a cup or an obstacle in the level editor when the editor draws no handles of
// its own: a wire cube round it, made once and kept until editing ends.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

// `scale` is the cube's size and `position` its middle, in the owner's own units.
void MarkForEditing(Component& owner, Ref<Node>& wireframe, Vec3 scale, Vec3 position = {});

}  // namespace scoopwell
