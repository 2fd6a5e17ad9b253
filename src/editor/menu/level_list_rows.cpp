// LevelEditorMenu: the rows of a level list, the stage picker above the stages' lists, and the
// search by level id. Only the rows in view are drawn.

#include <imgui.h>

#include <algorithm>
#include <array>

#include "core/game_manager.h"
#include "data/local_db.h"
#include "data/sync/content_sync.h"
#include "editor/level_editor.h"
#include "editor/menu/level_editor_menu.h"
#include "platform/base/log.h"
#include "platform/base/parse.h"
#include "platform/ui/immediate/widgets.h"
#include "screens/ui_manager.h"

namespace scoopwell {
namespace {

// SetupLevelRows adds these heights up to find each row's place without drawing it, so what
// DrawLevelRow draws has to fit in them. The button is 4 shorter than the row, which leaves a gap
// to the next one.
constexpr float kRowHeight = 26;
constexpr float kHeadingHeight = 26;
constexpr float kMarkSize = 22;
constexpr float kBalloonSize = 18;
// How far a finger moves before the list scrolls instead of a row opening, in window units.
constexpr float kDragDistance = 6;
const ImVec4 kReleaseColour{1, 235 / 255.f, 4 / 255.f, 1};

GameManager& Game() { return *GameManager::instance; }

}  // namespace

std::string LevelEditorMenu::DayHeading(const std::string& day) const {
  if (day == today_) return "Today";
  if (day == yesterday_) return "Yesterday";
  return day;
}

// Null when the index lies outside the list, as index 0 does while the list is empty. The pointer
// leads into stageList_, so it must not be kept across BrowsePicker, which replaces that list.
const rows::Stage* LevelEditorMenu::browsedStage() const {
  if (stage_index_ < 0 || stage_index_ >= std::ssize(stageList_)) return nullptr;
  return &stageList_[stage_index_];
}

// `footer` is the height kept free for the controls below the list. The list still gets at least
// 120, however little room is left.
void LevelEditorMenu::SetupLevelRows(float footer) {
  const ImGuiIO& io = ImGui::GetIO();
  const float height = std::max(120.f, ImGui::GetContentRegionAvail().y - footer);
  ImGui::BeginChild("levels", {nativeWidth_ - 20, height}, true,
                    ImGuiWindowFlags_AlwaysVerticalScrollbar);
  // A finger drags the list along; a row opens only from a tap that stayed put. The bar keeps its
  // own drag.
  const float barLeft =
      ImGui::GetWindowPos().x + ImGui::GetWindowWidth() - ImGui::GetStyle().ScrollbarSize;
  // The row button under the finger becomes the active item, and a plain hover test would then
  // fail. The flag lets a drag that starts on a button scroll too.
  if (ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) &&
      ImGui::IsMouseDragging(ImGuiMouseButton_Left, kDragDistance) &&
      io.MouseClickedPos[0].x < barLeft) {
    ImGui::SetScrollY(ImGui::GetScrollY() - io.MouseDelta.y);
  }
  // This is the farthest the finger has been from where it went down, squared, so it is held
  // against 6 * 6 = 36. A finger that strays and comes back still counts as dragging when it
  // lifts.
  dragged_ = io.MouseDragMaxDistanceSqr[0] > kDragDistance * kDragDistance;
  const bool showroom = searchSelection == SearchSelection::showRoom;
  if (levelInfoList_.empty()) {
    imgui::WrappedLabel(searchSelection == SearchSelection::myLevels
                            ? "Welcome to the Level Editor.\n\nStart creating your first level by "
                              "tapping 'New Level' below."
                            : "No levels found.",
                        320);
  }
  const float top = ImGui::GetScrollY();
  const float bottom = top + height;
  const float x = searchSelection == SearchSelection::stages ? 25 : 0;
  float y = ImGui::GetCursorPosY();
  std::string day;
  for (const LevelInfo& info : levelInfoList_) {
    // The exchange stores this row's day and hands back the one before, so a heading comes
    // wherever the day changes. It has to run before the skip below, or rows out of view would not
    // count and the first row in view could get a heading it shouldn't have.
    const bool heading = showroom && std::exchange(day, info.dayString) != info.dayString;
    const float rowTop = y;
    // A row with a heading takes 26 + 26 = 52, any other 26.
    y += (heading ? kHeadingHeight : 0) + kRowHeight;
    if (y < top || rowTop > bottom) continue;
    if (heading) {
      ImGui::SetCursorPosY(rowTop);
      imgui::Label(DayHeading(info.dayString));
    }
    DrawLevelRow(info, x, heading ? rowTop + kHeadingHeight : rowTop);
  }
  // The whole list's height, so that the bar scrolls all of it.
  ImGui::SetCursorPosY(y);
  // An item at the end makes the height set above count towards the content that can be scrolled.
  ImGui::Dummy({1, 1});
  ImGui::EndChild();
}

// Places everything by absolute position, since the rows above may not have been drawn. `x` moves
// the button right, to leave room for the row number of a stage's list.
void LevelEditorMenu::DrawLevelRow(const LevelInfo& info, float x, float y) {
  const float left = ImGui::GetStyle().WindowPadding.x;
  if (searchSelection == SearchSelection::stages) {
    ImGui::SetCursorPos({left, y + 3});
    imgui::Label(info.numberField);
  }
  ImGui::SetCursorPos({left + x, y});
  // The button comes first in the test so that it is drawn during a drag too; only its tap is
  // ignored.
  if (imgui::Button(std::to_string(info.level_id), 60, kRowHeight - 4) && !dragged_) {
    return OpenLevel(info.level_id);
  }
  imgui::SameLine();
  switch (searchSelection) {
    case SearchSelection::myLevels:
    case SearchSelection::advanced:
      imgui::Label(info.stateString);
      break;
    case SearchSelection::showRoom:
      imgui::Label(info.timeString + " • " + info.creator);
      break;
    case SearchSelection::stages:
      imgui::Label(info.creator);
      break;
  }
  if (info.solved) {
    // Both marks have fixed places from the right, so one never shifts the other: the solved mark
    // covers 90 to 68 from the edge, and the balloon starts at 64.
    ImGui::SetCursorPos({nativeWidth_ - 90, y});
    imgui::Picture("Editor/SolvedMark", kMarkSize, kMarkSize);
  }
  if (Game().localDB->HasUnreadFeedback(info.level_id)) {
    ImGui::SetCursorPos({nativeWidth_ - 64, y + 2});
    imgui::Picture("Editor/ChatBalloon", kBalloonSize, kBalloonSize);
  }
}

void LevelEditorMenu::SetupStagePicker() {
  static constexpr std::array<std::string_view, 4> kPickers{"Default", "Insane", "Daily",
                                                            "Creative"};
  imgui::Label("Picker:");
  imgui::SameLine();
  // Picker ids start at 1 and toolbar entries at 0, so picker 3 is entry 2, "Daily".
  const int picked = imgui::Toolbar(kPickers, picker_id_ - 1, 0);
  if (picked >= 0 && picked + 1 != picker_id_) {
    BrowsePicker(picked + 1);
    BrowseStage(0);
  }
  // Looked up after the toolbar, because a change of picker replaces the list that the pointer
  // leads into.
  const rows::Stage* stage = browsedStage();
  if (!stage) return;
  const int count = std::ssize(stageList_);
  // No check is needed for going too far back: from index 4 this asks for -6, and BrowseStage
  // makes it 0.
  if (imgui::Button("<<###stages <<", 28)) BrowseStage(stage_index_ - 10);
  imgui::SameLine(2);
  if (imgui::Button("<###stages <", 28)) BrowseStage(stage_index_ - 1);
  imgui::SameLine();
  imgui::Label(fmt::format("{}. {}", stage_index_ + 1, stage->title), 150);
  if (stage_index_ + 1 < count) {
    imgui::SameLine();
    if (imgui::Button(">###stages >", 28)) BrowseStage(stage_index_ + 1);
  }
  // Offered only if a full leap of ten fits. With 25 stages it shows up to index 14, from where it
  // lands on 24, the last. The button to the end stops at index 13, since at 14 both would lead to
  // the same stage.
  if (stage_index_ < count - 10) {
    imgui::SameLine(2);
    if (imgui::Button(">>###stages >>", 28)) BrowseStage(stage_index_ + 10);
  }
  if (stage_index_ < count - 11) {
    imgui::SameLine(2);
    if (imgui::Button(">>>###stages >>>", 38)) BrowseStage(count - 1);
  }
  if (!stage->IsReleased(false)) {
    ImGui::PushStyleColor(ImGuiCol_Text, kReleaseColour);
    imgui::Label("release date: " + stage->GetReleaseDateInLocalTimeZone().value_or(""));
    ImGui::PopStyleColor();
  }
}

void LevelEditorMenu::BrowsePicker(int picker_id) {
  picker_id_ = picker_id;
  stageList_ = Game().localDB->GetStages(picker_id_);
  Log("picker {}: {} stages", picker_id_, stageList_.size());
  // Keeps the place in the list where it can: index 20 stays 20 in a list of 30, but becomes 4 in
  // a list of 5. It also makes the levels stale.
  BrowseStage(stage_index_);
}

void LevelEditorMenu::BrowseStage(int index) {
  // The inner max keeps the upper bound from falling to -1 for an empty list, as clamp needs
  // bounds in order. The index is then 0, and browsedStage() gives null.
  stage_index_ = std::clamp(index, 0, std::max(0, static_cast<int>(std::ssize(stageList_)) - 1));
  levels_.reset();
}

// Searches the device alone. A text that is no number gives an empty list rather than none, so the
// list counts as read and isn't loaded again.
void LevelEditorMenu::FindLocalLevel(std::string text) {
  input_level_id_ = std::move(text);
  const std::optional<int> level_id = ParseInt(input_level_id_);
  levels_ = level_id ? Game().localDB->GetLevelsForID(*level_id) : std::vector<rows::Level>();
  ParseLevels();
}

void LevelEditorMenu::SetupSearch() {
  imgui::Label("Enter level ID:");
  imgui::SameLine();
  imgui::TextEntry("level id", input_level_id_, 100);
  imgui::SameLine();
  if (imgui::Button("Search", 80) || ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Enter))) {
    HandleSearchLevel();
  }
}

// From the device, or else from the server. A text that is no whole number finds nothing.
void LevelEditorMenu::HandleSearchLevel() {
  const std::optional<int> level_id = ParseInt(input_level_id_);
  LocalDB& db = *Game().localDB;
  levels_ = level_id ? db.GetLevelsForID(*level_id) : std::vector<rows::Level>();
  if (!levels_->empty() || !level_id || *level_id <= 0) return ParseLevels();
  levels_.emplace();
  ParseLevels();
  // The rows stay empty until the answer comes. Ids of 0 or less have already returned above and
  // are never asked for.
  db.sync().GetLevel(*level_id, Bind(this, &LevelEditorMenu::LevelDownloaded));
}

// Whether the download worked isn't looked at: the database is read again, and if it still has no
// such level the empty rows stay.
void LevelEditorMenu::LevelDownloaded(int level_id, bool) {
  levels_ = Game().localDB->GetLevelsForID(level_id);
  if (!levels_->empty()) ParseLevels();
}

// If the device has no row for the id, game.level keeps its old value and the switch goes ahead by
// id alone. The editor's mode is read only after its preparation, and the menu hides last.
void LevelEditorMenu::OpenLevel(int level_id) {
  GameManager& game = Game();
  LevelEditor& editor = *LevelEditor::instance;
  UIManager::StateDidChange(GameState::levelEditor);
  if (auto row = game.localDB->GetLevelForID(level_id)) {
    game.level = std::make_shared<rows::Level>(*row);
  }
  game.SwitchToLevel(level_id, true);
  editor.Show();
  editor.PrepareForEditModeAndCheckRestrictions(true, false);
  if (editor.editorMode == EditorMode::Edit) game.PausePhysics();
  Hide();
}

}  // namespace scoopwell
