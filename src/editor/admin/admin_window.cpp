// AdminSettingsView: its window, one row for each override. A lit row is on; "Reset" turns it off
// and the game's own look comes back.

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "core/camera/optimize_fps.h"
#include "core/game_manager.h"
#include "core/model/theme.h"
#include "core/sand/sand_textures.h"
#include "editor/admin/admin_settings_view.h"
#include "platform/base/device.h"
#include "platform/render/quality.h"
#include "platform/ui/canvas.h"
#include "platform/ui/immediate/widgets.h"
#include "rewards/skins/skin.h"

namespace scoopwell {
namespace {

constexpr float kWindowWidth = 350;
constexpr float kLabelWidth = 150;
// The round buttons along the top of the screen behind, in canvas units down from its top edge:
// the window starts below them. It keeps this much room below it, in window units.
constexpr float kTopButtonsBottom = 80;
constexpr float kBottomMargin = 20;
// The sand preview's height, in window units, and how many times the texture repeats down it.
constexpr float kPreviewHeight = 36;
constexpr float kPreviewTiles = 0.5f;

std::string QualityName(Quality quality) {
  switch (quality) {
    case Quality::High:
      return "High";
    case Quality::Medium:
      return "Medium";
    case Quality::Low:
      return "Low";
  }
  return "";
}

Vec2 ToVec(ImVec2 v) { return {v.x, v.y}; }

// "<" and ">" around a label, and "Reset" while the override is on. Gives -1, 0 or 1.
int CycleRow(std::string_view id, const std::string& label, AdminButtonScript& button) {
  int step = 0;
  if (imgui::Button(fmt::format("<###{} <", id), 30)) step = -1;
  imgui::SameLine(4);
  if (button.changed()) imgui::BeginTinted(0x4CC94FFF);
  imgui::Label(label, kLabelWidth);
  if (button.changed()) imgui::EndTinted();
  imgui::SameLine(4);
  if (imgui::Button(fmt::format(">###{} >", id), 30)) step = 1;
  if (button.changed()) {
    imgui::SameLine();
    if (imgui::Button(fmt::format("Reset###{} reset", id))) button.SetChanged(false);
  }
  return step;
}

}  // namespace

void AdminSettingsView::SetupToggleRow(AdminButtonScript& button, const char* on, const char* off) {
  bool value = button.changed();
  if (imgui::Toggle(button.changed() ? on : off, value)) button.SetChanged(value);
}

void AdminSettingsView::SetupColorRow(const char* label, AdminButtonScript& button, Color own) {
  const Color shown = button.ColorOr(own);
  // What is being typed stays as it is until the field is left; otherwise it shows the colour.
  std::string& text = colorTexts_[&button];
  const bool typing = ImGui::GetActiveID() == ImGui::GetID(fmt::format("##{}", label).c_str());
  if (!typing) text = shown.ToHex();
  ImGui::SetNextItemWidth(kLabelWidth);
  // Typing replaces the colour that shows.
  ImGui::InputText(fmt::format("##{}", label).c_str(), &text, ImGuiInputTextFlags_AutoSelectAll);
  NoteControl(label, ToVec(ImGui::GetItemRectMin()), ToVec(ImGui::GetItemRectMax()));
  if (ImGui::IsItemDeactivatedAfterEdit()) {
    // Text that is no colour gives transparent black, stored as "000000".
    const Color typed = Color::Parse(text).value_or(kClear);
    // Typing the colour that already shows leaves the override as it is.
    if (!button.changed() && typed.ToHex() != shown.ToHex()) button.SetChanged(true);
    if (button.changed()) button.SetColor(typed);
  }
  imgui::SameLine(6);
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const float side = ImGui::GetFrameHeight();
  ImGui::Dummy({side, side});
  ImDrawList& draw = *ImGui::GetWindowDrawList();
  draw.AddRectFilled(at, {at.x + side, at.y + side},
                     ImGui::ColorConvertFloat4ToU32({shown.r, shown.g, shown.b, 1}), 4);
  draw.AddRect(at, {at.x + side, at.y + side}, IM_COL32(0x4A, 0x2F, 0x1B, 0xFF), 4, 0, 2);
  imgui::SameLine(6);
  if (button.changed()) imgui::BeginTinted(0x4CC94FFF);
  imgui::Label(label, 70);
  if (button.changed()) imgui::EndTinted();
  if (button.changed()) {
    imgui::SameLine();
    if (imgui::Button(fmt::format("Reset###{} reset", label))) button.SetChanged(false);
  }
}

// A strip of the sand that the theme override and the cold override give, tinted as the board
// tints it.
void AdminSettingsView::SetupSandPreview(Color tint) {
  const Theme* theme = PreviewTheme();
  const bool cold = PreviewIsCold();
  const std::string name = theme ? theme->path + (cold ? "_cold" : "_warm") : "";
  TexturePtr texture = theme ? FindSandTexture(theme->path, cold) : nullptr;
  const ImVec2 at = ImGui::GetCursorScreenPos();
  const ImVec2 size{kWindowWidth - 2 * ImGui::GetStyle().WindowPadding.x, kPreviewHeight};
  if (void* id = UseTexture(std::move(texture), name)) {
    // The texture tiles: show as much of it as the strip is long, at the board's grain.
    ImGui::Image(id, size, {0, 0}, {size.x / size.y * kPreviewTiles, kPreviewTiles},
                 {tint.r, tint.g, tint.b, 1});
  } else {
    ImGui::Dummy(size);
  }
  ImGui::GetWindowDrawList()->AddRect(at, {at.x + size.x, at.y + size.y},
                                      IM_COL32(0x4A, 0x2F, 0x1B, 0xFF), 4, 0, 2);
}

void AdminSettingsView::Build() {
  if (!shown) return;
  const Vec2 screen = Device::Get().screenSize;
  // As wide as the screen on a phone; on a tablet no larger than the canvas behind, and centred.
  // Never taller than the room below the top buttons either, so that every row and Close are in
  // reach without scrolling: the rows' height is the one measured in the last frame.
  const float topPixels = kTopButtonsBottom * Canvas::scaleFactor();
  frame.scale = std::min({screen.x / (kWindowWidth + 20), Canvas::scaleFactor(), 3.f});
  if (contentHeight_ > 0) {
    frame.scale = std::min(frame.scale, (screen.y - topPixels) / (contentHeight_ + kBottomMargin));
  }
  frame.offset = {(screen.x - (kWindowWidth + 20) * frame.scale) / 2, 0};
  const float top = topPixels / frame.scale;
  ImGui::SetNextWindowPos({10, top}, ImGuiCond_Always);
  ImGui::SetNextWindowSizeConstraints({kWindowWidth, 100},
                                      {kWindowWidth, screen.y / frame.scale - top - kBottomMargin});
  ImGui::Begin("Look overrides###Admin", nullptr,
               ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_AlwaysAutoResize |
                   ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings);
  // The rows of overrides that are off show the chosen theme's own values, as the board will take
  // them, whether a level is built or not.
  const Theme* theme = PreviewTheme();
  const Theme own = theme ? *theme : Theme();

  if (int step = CycleRow("theme", fmt::format("THEME: {}", themeIndex()), *themeButton)) {
    StepTheme(step);
  }
  SetupToggleRow(*coldButton, own.isCold ? "WARM" : "COLD", own.isCold ? "COLD" : "WARM");
  SetupSandPreview(sandColorButton->ColorOr(own.sandColor));
  SetupColorRow("Sand", *sandColorButton, own.sandColor);
  SetupColorRow("Bevel", *bevelColorButton, own.sandColor);
  SetupColorRow("Top", *topColorButton, own.backgroundColor1);
  SetupColorRow("Bottom", *bottomColorButton, own.backgroundColor2);
  SetupColorRow("Frame", *frameColorButton, own.frameColor);
  SetupColorRow("Ball 1", *ballColorButton1, GetBallColor(0));
  SetupColorRow("Ball 2", *ballColorButton2, GetBallColor(1));
  SetupColorRow("Ball 3", *ballColorButton3, GetBallColor(2));
  const int bevel = bevelDepthButton->ChosenOf(static_cast<int>(bevelDepth.size())).value_or(0);
  if (int step =
          CycleRow("bevel", fmt::format("BEVEL: {:g}", bevelDepth[bevel]), *bevelDepthButton)) {
    StepBevel(step);
  }
  if (int step =
          CycleRow("skin", std::string(SkinName(static_cast<Skin>(skinIndex()))), *skinButton)) {
    StepSkin(step);
  }
  SetupToggleRow(*faceButton, "FACE OVERRIDE", "FACE DEFAULT");
  SetupToggleRow(*UIButton, "UI HIDDEN", "UI VISIBLE");
  SetupToggleRow(*solutionsButton, "∞ Solutions ON", "∞ Solutions OFF");
  const int gravel = gravelButton->ChosenOf(CountOf<GravelType>()).value_or(0);
  if (int step =
          CycleRow("gravel", "Gravel: " + NameOf(static_cast<GravelType>(gravel)), *gravelButton)) {
    StepGravel(step);
  }
  if (int step = CycleRow("hand", "Hand:" + NameOf(tutHand), *tutorialButton)) StepTutorial(step);
  // Its "Reset" puts the hand away as well.
  if (tutHand != TutHand::Off && !tutorialButton->changed()) UpdateTutorialHand();
  const Quality quality =
      qualityButton->changed()
          ? static_cast<Quality>(qualityButton->ChosenOf(3).value_or(0))
          : (OptimizeFPS::instance ? OptimizeFPS::instance->quality : Quality::High);
  if (int step = CycleRow("quality", "QUALITY: " + QualityName(quality), *qualityButton)) {
    StepQuality(step);
  }
  imgui::Space(6);
  if (imgui::Button("Reset all")) ResetAllButtonTapped();
  imgui::SameLine();
  if (imgui::PrimaryButton("Close##admin", 100)) {
    Hide();
    // The next build of the board shows the new look.
    if (GameManager::instance && GameManager::instance->levelData) {
      GameManager::instance->RestartLevel();
    }
  }
  // In the window's own units, scrolled or not, with the padding below the last row.
  contentHeight_ = ImGui::GetCursorPosY() + ImGui::GetStyle().WindowPadding.y;
  ImGui::End();
}

}  // namespace scoopwell
