/*
 * Each helper submits a toolkit item and then reports it to the layer whose `Build` is running:
 * its rectangle through `NoteControl`, its readable text through `NoteText`. The rectangle is read
 * back from the toolkit's last item, so the report has to come before anything else is submitted.
 * When no layer is building, the widgets still go to the toolkit and the reports are skipped.
 * Pushed colours are popped within the same helper, except for `BeginTinted`, which the caller
 * closes.
 */
#include "platform/ui/immediate/widgets.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include "platform/base/math.h"
#include "platform/render/picture.h"
#include "platform/ui/immediate/immediate_gui.h"

namespace scoopwell::imgui {
namespace {

constexpr ImU32 kGreen = IM_COL32(0x4C, 0xC9, 0x4F, 0xFF);
constexpr ImU32 kGreenLight = IM_COL32(0x74, 0xD7, 0x77, 0xFF);

// Passes on the whole label, hidden suffix included, whereas `NoteText` gets only what `Visible`
// leaves of it.
void NoteLast(std::string_view label) {
  if (ImmediateGui* gui = ImmediateGui::building()) {
    const ImVec2 low = ImGui::GetItemRectMin();
    const ImVec2 high = ImGui::GetItemRectMax();
    gui->NoteControl(label, {low.x, low.y}, {high.x, high.y});
  }
}

void NoteText(std::string_view text) {
  if (ImmediateGui* gui = ImmediateGui::building()) gui->NoteText(text);
}

// Cuts at the first "##", which also catches "###": "Play##2" and "Play###start" both give "Play".
// Without one, `find` returns `npos` and the minimum is the full length.
std::string_view Visible(std::string_view label) {
  return label.substr(0, std::min(label.find("##"), label.size()));
}

// Leaves two colours on the toolkit's stack, so each caller has to pop exactly two.
void PushLit() {
  ImGui::PushStyleColor(ImGuiCol_Button, kGreen);
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, kGreenLight);
}

}  // namespace

bool Button(std::string_view label, float width, float height, bool enabled) {
  // The toolkit wants a terminated string, which a `string_view` does not promise.
  const std::string text(label);
  if (!enabled) ImGui::BeginDisabled();
  const bool pressed = ImGui::Button(text.c_str(), {width, height});
  if (!enabled) ImGui::EndDisabled();
  // A disabled button is not offered as a control, though its text is still listed.
  if (enabled) NoteLast(label);
  NoteText(Visible(label));
  return pressed && enabled;
}

bool PrimaryButton(std::string_view label, float width, float height) {
  PushLit();
  const bool pressed = Button(label, width, height);
  ImGui::PopStyleColor(2);
  return pressed;
}

bool Toggle(std::string_view label, bool& value) {
  const std::string text(label);
  const bool changed = ImGui::Checkbox(text.c_str(), &value);
  NoteLast(label);
  NoteText(Visible(label));
  return changed;
}

void Label(std::string_view text, float width) {
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  // Pads short text to a column: text 60 units wide with `width` 100 is followed by an empty item
  // of 40. Longer text is not cut, and a width of 0 adds nothing.
  const float used = ImGui::GetItemRectSize().x;
  if (width > used) {
    ImGui::SameLine(0, 0);
    ImGui::Dummy({width - used, 1});
  }
  NoteText(text);
}

void WrappedLabel(std::string_view text, float width) {
  // The toolkit takes a wrap position inside the window, not a width: with the cursor at 20 and a
  // width of 200, lines break at 220.
  ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + width);
  ImGui::TextUnformatted(text.data(), text.data() + text.size());
  ImGui::PopTextWrapPos();
  NoteText(text);
}

void Picture(std::string_view name, float width, float height) {
  ImmediateGui* gui = ImmediateGui::building();
  void* texture = gui ? gui->UsePicture(scoopwell::Picture(name), {width, height}) : nullptr;
  if (texture) {
    ImGui::Image(texture, {width, height});
  } else {
    // Takes the same room as the picture would, so the widgets around it stay where they are.
    ImGui::Dummy({width, height});
  }
}

bool Slider(std::string_view label, float& value, float min, float max, float width) {
  // The prefix keeps the toolkit from writing the label beside the slider, while the label still
  // makes the id. Scripts get it without the prefix.
  const std::string id = "##" + std::string(label);
  ImGui::SetNextItemWidth(width);
  const bool changed = ImGui::SliderFloat(id.c_str(), &value, min, max, "%.2f");
  NoteLast(label);
  return changed;
}

// Asks about the toolkit's last item, so call it before any other widget, even a `Space`.
bool ReleasedAfterEdit() { return ImGui::IsItemDeactivatedAfterEdit(); }

int Toolbar(std::span<const std::string_view> labels, int selected, float buttonWidth) {
  int pressed = -1;
  for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
    if (i > 0) ImGui::SameLine();
    // `selected` stays as it was even when another button is pressed in this loop, so the push and
    // the pop below match.
    if (i == selected) PushLit();
    if (Button(labels[i], buttonWidth)) pressed = i;
    if (i == selected) ImGui::PopStyleColor(2);
  }
  return pressed;
}

int Grid(std::span<const std::string_view> labels, int columns, float width) {
  const float spacing = ImGui::GetStyle().ItemSpacing.x;
  // The gaps are taken off first: 320 units in 3 columns with a spacing of 10 leave (320 - 20) / 3
  // = 100 for each button. `columns` must be at least 1.
  const float each = (width - spacing * static_cast<float>(columns - 1)) / columns;
  int pressed = -1;
  for (int i = 0; i < static_cast<int>(labels.size()); ++i) {
    if (i % columns != 0) ImGui::SameLine();
    if (Button(labels[i], each)) pressed = i;
  }
  return pressed;
}

bool CellToggle(std::string_view name, bool& on, Vec2 centre, float size) {
  const std::string id = "##" + std::string(name);
  // The toolkit places items by their upper left corner: a centre of (100, 100) and a size of 40
  // give (80, 80).
  ImGui::SetCursorScreenPos({centre.x - size / 2, centre.y - size / 2});
  const bool pressed = ImGui::InvisibleButton(id.c_str(), {size, size});
  // Flipped before the drawing below, so the new state shows in the same frame.
  if (pressed) on = !on;
  const ImVec2 low = ImGui::GetItemRectMin();
  const ImVec2 high = ImGui::GetItemRectMax();
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  const float rounding = size * 0.2f;
  if (on) {
    draw.AddRectFilled(low, high, IM_COL32(0xE9, 0xB8, 0x72, 0xC8), rounding);
    draw.AddRect(low, high, IM_COL32(0x4A, 0x2F, 0x1B, 0xFF), rounding, 0, 2);
    // The tick's three points are fractions of the size, so it grows with the cell; the line
    // widths do not.
    const ImVec2 a{low.x + size * 0.25f, low.y + size * 0.52f};
    const ImVec2 b{low.x + size * 0.43f, low.y + size * 0.7f};
    const ImVec2 c{low.x + size * 0.76f, low.y + size * 0.3f};
    draw.AddLine(a, b, IM_COL32(0x4A, 0x2F, 0x1B, 0xFF), 3);
    draw.AddLine(b, c, IM_COL32(0x4A, 0x2F, 0x1B, 0xFF), 3);
  } else {
    draw.AddRectFilled(low, high, IM_COL32(0xFF, 0xFF, 0xFF, 0x50), rounding);
    draw.AddRect(low, high, IM_COL32(0xFF, 0xFF, 0xFF, 0xE0), rounding, 0, 2);
  }
  if (ImmediateGui* gui = ImmediateGui::building()) {
    gui->NoteControl(name, {low.x, low.y}, {high.x, high.y});
  }
  return pressed;
}

bool TextEntry(std::string_view label, std::string& text, float width, bool masked) {
  const std::string id = "##" + std::string(label);
  ImGui::SetNextItemWidth(width);
  const ImGuiInputTextFlags flags = masked ? ImGuiInputTextFlags_Password : 0;
  // This overload from `imgui_stdlib.h` resizes the string as the user types, so no buffer length
  // is needed.
  const bool changed = ImGui::InputText(id.c_str(), &text, flags);
  NoteLast(label);
  // What was typed in a masked field is never listed among the texts.
  if (!masked) NoteText(text);
  return changed;
}

// A negative gap, the default, means the toolkit's own item spacing.
void SameLine(float gap) { ImGui::SameLine(0, gap); }

void Space(float height) { ImGui::Dummy({1, height}); }

void BeginTinted(unsigned rgba) {
  // Red is in the highest byte: 0x4CC94FFF gives red 0x4C, green 0xC9, blue 0x4F and alpha 0xFF.
  // `IM_COL32` repacks them in the toolkit's order.
  const ImU32 color =
      IM_COL32((rgba >> 24) & 0xff, (rgba >> 16) & 0xff, (rgba >> 8) & 0xff, rgba & 0xff);
  // Hovering gets the same colour, so a tinted button does not change under the pointer.
  // `EndTinted` pops both.
  ImGui::PushStyleColor(ImGuiCol_Button, color);
  ImGui::PushStyleColor(ImGuiCol_ButtonHovered, color);
}

void EndTinted() { ImGui::PopStyleColor(2); }

}  // namespace scoopwell::imgui
