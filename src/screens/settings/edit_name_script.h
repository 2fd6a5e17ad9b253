// Shows the player's name, and lets them change it in a field that takes its place.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class InputField;
class Text;

class EditNameScript : public Component {
 public:
  // Each time, because signing in may bring another name.
  void OnEnable() override { ShowName(); }
  void StartEdit();
  void SaveField();

  InputField* field = nullptr;
  Text* userLabel = nullptr;

 private:
  void ShowName();
};

}  // namespace scoopwell
