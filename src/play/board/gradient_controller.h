// Holds the two colours of the gradient that its node's mesh is drawn with.
#pragma once

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace scoopwell {

class GradientController : public Component {
 public:
  void OnStart() override { SetMaterialGradient(); }

  // Shows the colours as they are now.
  void SetMaterialGradient();

  Color topColor = kWhite;
  Color bottomColor = kWhite;
};

}  // namespace scoopwell
