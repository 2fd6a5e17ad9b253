#include "editor/level_editor.h"

namespace scoopwell {

void LevelEditor::OnCreate() {
  instance = this;
  handles = node().AddChild("Handles");
}

}  // namespace scoopwell
