// What the sand is dressed in, shared by every piece and crumb. The terrain owns it.
#pragma once

#include <optional>

#include "platform/render/material.h"

namespace scoopwell {

struct Theme;

class SandLook {
 public:
  static constexpr float kDefaultBevelDepth = 7;

  SandLook();

  // Takes the theme's sand texture and bumps. With a `bevelColor` the walls are plain.
  void Apply(const Theme& theme, bool cold, Color sandColor,
             std::optional<Color> bevelColor = std::nullopt);

  const MaterialPtr& face() const { return face_; }
  const MaterialPtr& bevel() const { return bevel_; }
  const MaterialPtr& crumb() const { return crumb_; }

  // How far the walls reach behind the face, for the pieces made from now on.
  float bevelDepth = kDefaultBevelDepth;

 private:
  MaterialPtr face_;
  MaterialPtr bevel_;
  MaterialPtr crumb_;
};

}  // namespace scoopwell
