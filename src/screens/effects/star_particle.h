// One star of a `StarParty`. It flies, falls, shrinks away and destroys itself.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class RectTransform;

class StarParticle : public Component {
 public:
  // Starts `index` / `amount` of the way round the rectangle's outline.
  void Init(const RectTransform& party, int index, int amount, float canvasScale, float maxSpeed);

  void OnFrame() override;
  // A star that is hidden in flight must not hang there when its screen comes back.
  void OnDisable() override;

  Node* star = nullptr;
  // Optional. It hangs down from the star at rest.
  Node* tail = nullptr;
  // In canvas units a second squared.
  float gravity = 400;
  bool onlyUp = false;

 private:
  Routine Count_CR(float seconds);

  Vec2 pos_;   // In pixels.
  Vec2 move_;  // In canvas units a second.
  float canvasScale_ = 1;
};

}  // namespace scoopwell
