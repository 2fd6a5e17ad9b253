/*
 * Looks up the rectangle of a graphic's node on each call.
 */
#include "platform/ui/graphic.h"

#include "platform/ui/rect_transform.h"

namespace scoopwell {

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(node()); }

}  // namespace scoopwell
