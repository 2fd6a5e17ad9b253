// A component that cameras see while it is running. `SetEnabled(false)` hides it.
#pragma once

#include "platform/render/roster.h"
#include "platform/scene/component.h"

namespace scoopwell {

class DrawList;

class Drawable : public Component, public Roster<Drawable> {
 public:
  // Adds what there is to draw for one camera. Only called in frames that are drawn, so it must
  // change nothing that play depends on.
  virtual void Submit(DrawList& list) = 0;
};

}  // namespace scoopwell
