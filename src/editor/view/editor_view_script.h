// The level editor's screen view, on the game canvas behind the in-level controls. It is shown
// whenever a level is set up with the editor on, and hidden otherwise. It marks the band at the
// bottom of the board that a banner advert may take, for levels that allow one, so that a
// designer keeps balls and cups out of it. Its container also holds the sand page's cells.
#pragma once

#include <optional>

#include "screens/view_script.h"

namespace scoopwell {

class EditorViewScript : public ViewScript {
 public:
  static inline Ref<EditorViewScript> instance;

  // How high the banner placeholder is on a canvas of that width, in canvas units.
  static float BannerHeight(float canvasWidth);
  // Shown while the editor is on, hidden otherwise; nothing in a scene without the view.
  static void FollowEditor(bool editorOn);
  // Pixels up from the screen's lower edge that the editor's window leaves clear: the in-level
  // controls below the board, and the banner band above them when it shows. 0 without a camera.
  static float KeepClearBelow();

  void OnCreate() override;
  void Hide() override;
  void Show() override;
  // Shows the placeholder with its lower edge on the board's, or hides it.
  void UpdateGUI(bool showAd);

  // The camera moves while the designer zooms and pans, and the board with it.
  void OnLateFrame() override;

  // The banner placeholder; it catches no touches, so the board under it stays editable.
  Node* bannerAd = nullptr;

 private:
  void PlaceBanner();
  // Pixels from the bottom of the screen to the board's lower edge, or none without a camera.
  static std::optional<float> BoardBottom();

  bool showAd_ = false;
};

}  // namespace scoopwell
