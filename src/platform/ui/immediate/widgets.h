// The widgets that the game's immediate-mode windows are made of. Each is the toolkit's own,
// noted on the layer that builds it so that it can be found by its label; widths are in window
// units, 0 for as wide as the text. A label may end in "##" and a hidden suffix that keeps two
// widgets of the same text apart, or in "###" and the name by which scripts find it.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace scoopwell::imgui {

// True in the frame in which it was pressed.
bool Button(std::string_view label, float width = 0, float height = 0, bool enabled = true);
// The game's green button, for what moves a level on.
bool PrimaryButton(std::string_view label, float width = 0, float height = 0);
// Returns whether the value changed.
bool Toggle(std::string_view label, bool& value);
void Label(std::string_view text, float width = 0);
void WrappedLabel(std::string_view text, float width);
bool Slider(std::string_view label, float& value, float min, float max, float width);
// Whether the widget just drawn was let go in this frame after it had changed its value.
bool ReleasedAfterEdit();
// Buttons in a row, the selected one lit; -1 for none. Gives the one pressed, or -1.
int Toolbar(std::span<const std::string_view> labels, int selected, float buttonWidth = 0);
// The same in rows of `columns` buttons, `width` wide together.
int Grid(std::span<const std::string_view> labels, int columns, float width);
// A square toggle centred on a point of the window, named for scripts but showing no text.
bool CellToggle(std::string_view name, bool& on, Vec2 centre, float size);
// A packaged picture ("Icons/Check"), that many units wide and high, placed like a label.
void Picture(std::string_view name, float width, float height);
bool TextEntry(std::string_view label, std::string& text, float width, bool masked = false);
void SameLine(float gap = -1);
void Space(float height);
// Draws what follows on a background of that colour, until `EndTinted`.
void BeginTinted(unsigned rgba);
void EndTinted();

}  // namespace scoopwell::imgui
