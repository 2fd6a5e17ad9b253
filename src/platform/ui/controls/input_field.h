// A control for one line of text. A click gives it the keyboard, until Return or a press elsewhere.
#pragma once

#include <string>

#include "platform/render/roster.h"
#include "platform/ui/controls/control.h"

namespace scoopwell {

class Text;

class InputField : public Control, public Roster<InputField> {
 public:
  const std::string& text() const { return text_; }
  // Raises no event.
  void SetText(std::string text);

  bool focused() const { return focused_; }
  void Focus();
  void EndEditing();
  // Applies this frame's typing.
  void TakeKeyboardInput();

  void OnCreate() override { Refresh(); }
  void OnDisable() override;
  void OnPointerClick(const PointerEvent&) override;

  Event<const std::string&> changed;
  Event<const std::string&> editingEnded;

  // Shows a dot for each character.
  bool isPassword = false;
  int characterLimit = 100;
  // Shows the text; the placeholder is active while there is none.
  Text* label = nullptr;
  Node* placeholder = nullptr;

 private:
  void Refresh();

  std::string text_;
  bool focused_ = false;
};

}  // namespace scoopwell
