// One of an administrator's overrides: whether it is on, and the entry or colour chosen. All three
// are kept in the preferences.
#pragma once

#include <optional>
#include <string>

#include "platform/base/color.h"
#include "platform/scene/component.h"

namespace scoopwell {

class AdminButtonScript : public Component {
 public:
  // The name begins the preference keys.
  explicit AdminButtonScript(std::string settingName) : settingName_(std::move(settingName)) {}

  // Reads the preferences.
  void Init();

  // While false, the game's own value is used.
  bool changed() const { return changed_; }
  void SetChanged(bool changed);
  int index() const { return index_; }
  void SetIndex(int index);
  Color color() const { return color_; }
  void SetColor(Color color);

  // The colour while the override is on, and otherwise the game's own.
  Color ColorOr(Color own) const { return changed_ ? color_ : own; }
  // The index while the override is on and it is one of `count` entries.
  std::optional<int> ChosenOf(int count) const;

 private:
  std::string settingName_;
  bool changed_ = false;
  int index_ = 0;
  Color color_ = kClear;
};

}  // namespace scoopwell
