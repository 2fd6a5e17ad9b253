// What marks a ball or a cup in the level editor when the editor draws no handles of its own: a
// wire cube round it, made once and kept until editing ends.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

// `scale` is the cube's size in the owner's own units.
void MarkForEditing(Component& owner, Ref<Node>& wireframe, Vec3 scale);

}  // namespace scoopwell
