// The base of every screen and dialog. A view's own node stays active; its content is under
// `container`. A derived view registers its `instance` in `OnCreate` and then calls this class's,
// so every view starts hidden.
#pragma once

#include "platform/scene/component.h"

namespace scoopwell {

class Image;
class LayoutGroup;

class ViewScript : public Component {
 public:
  void OnCreate() override;

  virtual void Hide();
  virtual void Show();
  // Like `Show`, but `active` is set only when the overlay has faded in.
  virtual void ShowFade();

  // Straight back; `BackButtonTapped` may show an advert first.
  virtual void HomeButtonTapped();
  virtual void BackButtonTapped();
  virtual void StageButtonTapped();
  virtual void InsaneButtonTapped();
  virtual void ShopButtonTapped();
  virtual void SettingsButtonTapped();

  Node* container = nullptr;
  // Optional: enabled while the view is shown.
  LayoutGroup* layout = nullptr;
  // Optional: the overlay that dims what is behind the view.
  Image* fade = nullptr;
  bool active = false;

 private:
  Routine ShowFade_CR();

  RoutineHandle fading_;
};

}  // namespace scoopwell
