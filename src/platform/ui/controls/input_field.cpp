/*
 * Edits one line of text as whole characters and shows it through a label. `TakeKeyboardInput`
 * decodes the text, applies the frame's typing and stores the result through `SetText`, which
 * shows it by way of `Refresh`. `Focus` ends editing in the other fields before it takes the
 * keyboard.
 */
#include "platform/ui/controls/input_field.h"

#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/ui/text.h"
#include "platform/ui/text/utf8.h"

namespace scoopwell {
namespace {

constexpr char32_t kDot = U'•';
constexpr char32_t kCaret = U'|';

}  // namespace

void InputField::SetText(std::string text) {
  text_ = std::move(text);
  Refresh();
}

void InputField::Focus() {
  ForEach([this](InputField& other) {
    if (&other != this) other.EndEditing();
  });
  focused_ = running();
  Refresh();
}

void InputField::EndEditing() {
  // Only the first call after a focus raises the event.
  if (!std::exchange(focused_, false)) return;
  Refresh();
  // A copy, as a listener may set the text while the event is raised.
  editingEnded.Raise(std::string(text_));
}

void InputField::OnDisable() {
  focused_ = false;
  Refresh();
}

void InputField::OnPointerClick(const PointerEvent&) {
  if (IsUsable()) Focus();
}

void InputField::TakeKeyboardInput() {
  const Input& input = Input::Get();
  if (input.typedText().empty() && input.keyStrokes().empty()) return;

  std::u32string characters = DecodeUtf8(text_);
  for (const char32_t typed : DecodeUtf8(input.typedText())) {
    // Characters below a space are dropped, and the limit counts characters, not bytes.
    if (typed >= ' ' && std::ssize(characters) < characterLimit) characters += typed;
  }
  bool ends = false;
  // Strokes come after the typed text, so a backspace takes a character typed in the same frame.
  for (const Key key : input.keyStrokes()) {
    if (key == Key::Backspace && !characters.empty()) characters.pop_back();
    ends |= key == Key::Return || key == Key::Escape;
  }
  if (const std::string edited = EncodeUtf8(characters); edited != text_) {
    SetText(edited);
    changed.Raise(edited);
  }
  if (ends) EndEditing();
}

void InputField::Refresh() {
  if (placeholder) placeholder->SetActive(text_.empty() && !focused_);
  if (!label) return;
  std::u32string shown = DecodeUtf8(text_);
  if (isPassword) shown.assign(shown.size(), kDot);
  if (focused_) shown += kCaret;
  label->style.richText = false;
  label->SetText(EncodeUtf8(shown));
}

}  // namespace scoopwell
