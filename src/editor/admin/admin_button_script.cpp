/*
 * Mirrors one override in memory and in three preferences that share a prefix. Init loads them;
 * after that the setters write to both places and the getters look at memory only.
 */
#include "editor/admin/admin_button_script.h"

#include "platform/storage/preferences.h"

namespace scoopwell {

void AdminButtonScript::Init() {
  const Preferences& preferences = Preferences::Get();
  changed_ = preferences.GetInt(settingName_ + "Changed") == 1;
  index_ = preferences.GetInt(settingName_ + "Index");
  color_ = Color::Parse(preferences.GetString(settingName_ + "Color")).value_or(kClear);
}

void AdminButtonScript::SetChanged(bool changed) {
  changed_ = changed;
  Preferences::Get().SetInt(settingName_ + "Changed", changed);
}

void AdminButtonScript::SetIndex(int index) {
  index_ = index;
  Preferences::Get().SetInt(settingName_ + "Index", index);
}

void AdminButtonScript::SetColor(Color color) {
  color_ = color.WithAlpha(1);
  Preferences::Get().SetString(settingName_ + "Color", color.ToHex());
}

std::optional<int> AdminButtonScript::ChosenOf(int count) const {
  // An index kept from a longer list can lie past the end of this one, and then counts as no
  // choice.
  if (!changed_ || index_ < 0 || index_ >= count) return std::nullopt;
  return index_;
}

}  // namespace scoopwell
