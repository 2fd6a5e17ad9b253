#include "editor/view/editor_view_script.h"

#include <algorithm>

#include "core/camera/camera_script.h"
#include "core/game_manager.h"
#include "core/model/level_data.h"
#include "editor/level_editor.h"
#include "platform/base/device.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "screens/game/game_view.h"
#include "screens/game/level_plate_script.h"

namespace scoopwell {
namespace {

// A banner is as high as this share of the screen's width, and no wider than the widest banner.
constexpr float kBannerShare = 0.234375f;
constexpr float kWidestBanner = 460;

void RefitCamera() {
  if (CameraScript::instance) CameraScript::instance->UpdateCameraAspect(CameraScript::kKeepZoom);
}

}  // namespace

float EditorViewScript::BannerHeight(float canvasWidth) {
  return std::min(canvasWidth, kWidestBanner) * kBannerShare;
}

std::optional<float> EditorViewScript::BoardBottom() {
  const Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  return camera->WorldToScreen({0, 0, 0}).y;
}

float EditorViewScript::KeepClearBelow() {
  const std::optional<float> board = BoardBottom();
  if (!board) return 0;
  const bool band = instance && instance->active && instance->showAd_;
  const float bandHeight = band ? RectTransform::Of(*instance->bannerAd).size().y : 0;
  return std::max(0.f, *board + bandHeight * Canvas::scaleFactor());
}

void EditorViewScript::FollowEditor(bool editorOn) {
  if (!instance) return;
  if (editorOn) {
    instance->Show();
  } else {
    instance->Hide();
  }
}

void EditorViewScript::OnCreate() {
  instance = this;
  ViewScript::OnCreate();
}

void EditorViewScript::Show() {
  ViewScript::Show();
  // A level opened in the editor starts as any level does, before the editor is on.
  if (GameView::instance) GameView::instance->levelPlate->HideNow();
  RefitCamera();
  const GameManager* game = GameManager::instance.get();
  UpdateGUI(game && game->levelData && game->levelData->bannerAd);
}

void EditorViewScript::Hide() {
  if (active) RefitCamera();
  ViewScript::Hide();
  UpdateGUI(false);
}

void EditorViewScript::UpdateGUI(bool showAd) {
  showAd_ = showAd;
  if (!bannerAd) return;
  bannerAd->SetActive(showAd);
  if (showAd) PlaceBanner();
}

void EditorViewScript::OnLateFrame() {
  if (!bannerAd || !showAd_) return;
  // The level's picture for the showroom shows the board as players see it. The sand page's
  // cells cover the whole board, and the band would lie over the lowest of them.
  const LevelEditor* editor = LevelEditor::instance.get();
  const bool hidden = editor && (editor->isTakingScreenshot || editor->editSandMode);
  bannerAd->SetActive(!hidden);
  if (active && !hidden) PlaceBanner();
}

void EditorViewScript::PlaceBanner() {
  const std::optional<float> y = BoardBottom();
  if (!y) return;
  const float canvasWidth = Device::Get().screenSize.x / Canvas::scaleFactor();
  RectTransform& rect = RectTransform::Of(*bannerAd);
  rect.SetSize({rect.size().x, BannerHeight(canvasWidth)});
  rect.SetAnchoredY(*y / Canvas::scaleFactor());
}

}  // namespace scoopwell
