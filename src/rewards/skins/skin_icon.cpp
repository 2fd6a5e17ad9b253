/*
 * Turns a skin into its picture path and repaints one image whenever ChangeSkin is raised.
 */
#include "rewards/skins/skin_icon.h"

#include "core/game_manager.h"
#include "data/player_data.h"
#include "platform/ui/image.h"

namespace scoopwell {

std::string SkinIcon::PictureOf(Skin skin) { return "Skins/" + std::string(SkinName(skin)); }

void SkinIcon::OnEnable() {
  if (!GameManager::instance) return;
  PlayerData::ChangeSkin.Subscribe(this, &SkinIcon::Refresh);
  // The event tells only of later changes, so the skin worn now is drawn by hand.
  Refresh();
}

void SkinIcon::OnDisable() { PlayerData::ChangeSkin.Unsubscribe(this); }

void SkinIcon::Refresh() { image_.SetPicture(PictureOf(PlayerData::skinID())); }

}  // namespace scoopwell
