// The look of the editor's windows: cream panels with dark brown text, tan buttons and green for
// what is chosen, as the game's own screens are.
#pragma once

struct ImGuiStyle;

namespace scoopwell {

void ApplyGameStyle(ImGuiStyle& style);

}  // namespace scoopwell
