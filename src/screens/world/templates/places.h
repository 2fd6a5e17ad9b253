// What each theme's landscape is furnished with.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "platform/base/color.h"
#include "platform/base/math.h"

namespace scoopwell {

class Modeller;

struct Prop {
  std::function<void(Modeller&)> build;
  // The room it takes on the ground, and how high it stands, before `size` scales it.
  float radius = 1;
  float height = 1;
  // How many of it a section should have near its path, and on either side further out.
  int count = 1;
  float size = 1;
};

struct Place {
  // The theme's `illPath`.
  std::string_view name;
  // Of the wall at the section's entrance.
  Color wallColor;
  // The path sets off to the left instead of the right.
  bool mirrored = false;
  // In the order in which they get the pick of the ground, so the largest first.
  std::vector<Prop> props;

  // The first place, for a name that none has.
  static const Place& Named(std::string_view name);
  // What the path runs through, from gate to gate, in the section's space.
  std::vector<Vec3> PathPoints() const;
  // Where the scratch card's button stands, clear of the path and of the scenery.
  Vec3 ScratchSpot() const;
};

}  // namespace scoopwell
