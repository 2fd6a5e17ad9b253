// LevelEditor: the sand page, with a toggle over every sand cell of the board.

#include <imgui.h>
#include <imgui_internal.h>

#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/model/level_data.h"
#include "editor/level_editor.h"
#include "platform/render/camera.h"
#include "platform/ui/immediate/widgets.h"
#include "screens/game/game_view.h"

namespace scoopwell {
namespace {

using GameGlobals::soilColumns;
using GameGlobals::soilMultiple;

constexpr char kCellsWindow[] = "###SandCells";
// Of a cell's side on the screen, the share that its toggle takes.
constexpr float kToggleShare = 0.45f;

int RowCount(const LevelData& level) { return GameGlobals::soilRows + level.extraRows; }

// The middle of a sand cell on the board, as the sand lays its cells out: the grid is centred on
// the board's middle, its rows counted from the bottom.
Vec3 CellCentre(const LevelData& level, int column, int row) {
  const float fine = level.zoomToFit / soilMultiple;
  const int firstColumn = column * soilMultiple - soilColumns * soilMultiple / 2;
  const float left = kBoardCenterX + static_cast<float>(firstColumn) * fine;
  return {left + level.zoomToFit / 2, (static_cast<float>(row) + 0.5f) * level.zoomToFit, 0};
}

// The in-level controls would lie under the toggles.
void ShowLevelControls(bool show) {
  if (GameView::instance && GameView::instance->container) {
    GameView::instance->container->SetActive(show);
  }
}

}  // namespace

void LevelEditor::SetupSandMode() {
  editSandMode = true;
  ClearSelection();
  ShowLevelControls(false);
}

void LevelEditor::ExitSandMode() {
  editSandMode = false;
  ShowLevelControls(true);
}

void LevelEditor::SandGridTapped(int column, int row, bool on) {
  if (!editSandMode) return;
  levelData->soilItems[column + row * soilColumns] = on;
  WriteLevel();
  UpdateScene(true, false);
}

void LevelEditor::SetupSandPage() {
  imgui::WrappedLabel("Remove or add sand by tapping the boxes.", 330);
  if (imgui::PrimaryButton("Done##sand", 90)) {
    ExitSandMode();
    return SetupEditor();
  }
  imgui::SameLine(120);
  if (imgui::Button("All On")) {
    std::fill(levelData->soilItems.begin(), levelData->soilItems.end(), true);
    UpdateScene(true, false);
  }
  imgui::SameLine();
  if (imgui::Button("All Off")) {
    std::fill(levelData->soilItems.begin(), levelData->soilItems.end(), false);
    UpdateScene(true, false);
  }
}

// Over the whole board, under the editor's window.
void LevelEditor::DrawSandCells() {
  const Camera* camera = Camera::main();
  if (!camera || !levelData) return;
  const ImVec2 display = ImGui::GetIO().DisplaySize;
  ImGui::SetNextWindowPos({0, 0});
  ImGui::SetNextWindowSize(display);
  ImGui::Begin(kCellsWindow, nullptr,
               ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
                   ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing);
  // Under the editor's window, which came first.
  ImGui::BringWindowToDisplayBack(ImGui::GetCurrentWindow());
  const float side = levelData->zoomToFit;
  for (int column = 0; column < soilColumns; ++column) {
    for (int row = 0; row < RowCount(*levelData); ++row) {
      const Vec3 centre = CellCentre(*levelData, column, row);
      const Vec2 middle = ToUnits(XY(camera->WorldToScreen(centre)));
      const Vec2 edge = ToUnits(XY(camera->WorldToScreen(centre + Vec3(side / 2, 0, 0))));
      const float size = std::abs(edge.x - middle.x) * 2 * kToggleShare;
      const std::size_t index = column + row * soilColumns;
      if (index >= levelData->soilItems.size()) continue;
      bool on = levelData->soilItems[index];
      if (imgui::CellToggle(fmt::format("cell {} {}", column, row), on, {middle.x, middle.y},
                            size)) {
        SandGridTapped(column, row, on);
      }
    }
  }
  ImGui::End();
}

}  // namespace scoopwell
