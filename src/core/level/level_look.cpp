/*
 * Works out the colours first and hands them out afterwards, with the manager's own fields as the
 * go-between. ChooseColors writes the sand, background and frame colours there, and DressSand and
 * DressSurroundings read them back. The theme has to be settled before either step, since it
 * supplies each value that no admin button overrides.
 */
#include "core/level/level_look.h"

#include "core/camera/camera_script.h"
#include "core/game_globals.h"
#include "core/game_manager.h"
#include "core/model/theme.h"
#include "core/sand/sand_terrain.h"
#include "editor/admin/admin_settings_view.h"
#include "platform/render/camera.h"
#include "platform/render/light.h"
#include "play/board/board_frame_script.h"
#include "play/board/gradient_sprite.h"
#include "rewards/seasons/seasons.h"

namespace scoopwell {
namespace {

constexpr Color kHalloweenGlow = Color::FromBytes(200, 100, 0);

void ChooseColors(GameManager& game, const AdminSettingsView& admin) {
  const Theme& theme = *game.theme;
  game.sandColor = admin.sandColorButton->ColorOr(theme.sandColor);
  game.backgroundColor1 = admin.topColorButton->ColorOr(theme.backgroundColor1);
  game.backgroundColor2 = admin.bottomColorButton->ColorOr(theme.backgroundColor2);
  game.frameColor = admin.frameColorButton->ColorOr(theme.frameColor);
  const Seasons& seasons = game.seasons();
  // The season comes last and so wins over the theme and the admin's choice, but only for the
  // background; sand and frame keep their colours. The treat switches this off on the main menu
  // level, while the trick turns it on for any level.
  if ((GameGlobals::halloween && game.isMainMenuLevel() && !seasons.halloweenTreat) ||
      seasons.halloweenTrick) {
    game.backgroundColor1 = kBlack;
    game.backgroundColor2 = kHalloweenGlow;
  }
}

void DressSand(GameManager& game, const AdminSettingsView& admin) {
  // Stays empty unless the button was changed, so that Apply can tell an override from none.
  std::optional<Color> bevelColor;
  if (admin.bevelColorButton->changed()) bevelColor = admin.bevelColorButton->color();
  SandLook& look = game.sand().look;
  // A changed button flips the theme's own setting: a cold theme gives true != true, which is not
  // cold, and a warm one gives false != true, which is cold.
  look.Apply(*game.theme, game.theme->isCold != admin.coldButton->changed(), game.sandColor,
             bevelColor);

  const auto depth = admin.bevelDepthButton->ChosenOf(static_cast<int>(admin.bevelDepth.size()));
  // Written on every call, so a depth chosen earlier doesn't linger once the choice is gone.
  look.bevelDepth = depth ? admin.bevelDepth[*depth] : SandLook::kDefaultBevelDepth;
}

void DressSurroundings(GameManager& game) {
  game.wallMaterial->color = game.frameColor;
  BoardFrameScript::instance->frameMaterial->color = game.frameColor;
  game.gameLight->color = game.theme->lightColor;
  // The camera clears to the same colour that the gradient starts with.
  CameraScript::instance->cam->background = game.backgroundColor1;
  GradientSprite::instance->UpdateGradient(game.backgroundColor1, game.backgroundColor2,
                                           game.theme->illPath);
}

}  // namespace

void ApplyLevelLook(GameManager& game) {
  const AdminSettingsView& admin = *AdminSettingsView::instance;
  // A stored entry that the theme list no longer has counts as its first.
  const int themes = game.themePack ? static_cast<int>(game.themePack->themeList.size()) : 0;
  if (admin.themeButton->changed()) game.SetTheme(admin.themeButton->ChosenOf(themes).value_or(0));
  ChooseColors(game, admin);
  DressSand(game, admin);
  DressSurroundings(game);
}

}  // namespace scoopwell
