// The dim behind a screen or popup that waits for an answer. It takes every press that misses the
// popup, so while one shows nothing behind it can be reached: the level editor's window gives way
// to it rather than cover the popup's buttons.
#pragma once

#include "platform/render/roster.h"
#include "platform/scene/component.h"

namespace scoopwell {

class DimShield : public Component, public Roster<DimShield> {
 public:
  static bool AnyShown() {
    bool shown = false;
    ForEach([&](const DimShield& shield) { shown |= shield.running(); });
    return shown;
  }
};

}  // namespace scoopwell
