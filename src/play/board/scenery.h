// The picture of a place behind the board, laid out for a screen of any shape. A scenery picture
// is painted for a phone, 800 by 1000 with the board in its middle. A wider screen sees it in the
// middle and its mirror images on either side, so that the hills, fences and shore go on without a
// break; what the sky has only one of (a group whose class list holds `single`: a sun, a moon)
// stays in the middle.
#pragma once

#include <string>
#include <string_view>

#include "platform/render/bitmap.h"

namespace scoopwell {

// The width over the height of every scenery picture.
inline constexpr float kSceneryAspect = 0.8f;

// An SVG text `aspect` times as wide as it is high, of the picture and as many of its mirror images
// as that takes. A screen no wider than the picture gets the picture as it is.
std::string WidenedScenery(std::string_view svg, float aspect);

// The size in pixels to draw the scenery at for a screen of that aspect, about `height` high: as
// wide as the screen or the picture, whichever is wider. Copies meet on whole pixels there, so that
// no faint line of the sky shows between them.
glm::ivec2 ScenerySize(float aspect, int height);
Bitmap DrawScenery(std::string_view svg, glm::ivec2 size);

}  // namespace scoopwell
