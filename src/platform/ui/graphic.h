// What draws itself in its node's rectangle: the base of `Image` and `Text`.
#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace scoopwell {

class Brush;
class RectTransform;

class Graphic : public Component {
 public:
  RectTransform& rectTransform() const;

  virtual void Draw(const Brush& brush) = 0;

  Color color = kWhite;
};

}  // namespace scoopwell
