// One cell of the skin shop: a skin's picture, or a lock.
#pragma once

#include "platform/scene/component.h"
#include "rewards/skins/skin.h"

namespace scoopwell {

class Image;
class StarParty;

class SkinBox : public Component {
 public:
  Skin id() const { return id_; }
  bool locked() const { return locked_; }

  void Init(bool selected, bool locked, Skin id);
  void Select(Skin skinID);
  // Uncovers the picture with a burst of stars.
  void Unlock();
  void Bounce();
  void Click();

  void OnDisable() override;

  Image* skinImage = nullptr;
  Image* lockedImage = nullptr;
  Image* selectedImage = nullptr;
  StarParty* party = nullptr;

 private:
  void SetLocked(bool locked);
  Routine Bounce_CR();

  Skin id_ = Skin::Ball;
  bool locked_ = true;
  RoutineHandle bouncing_;
};

}  // namespace scoopwell
