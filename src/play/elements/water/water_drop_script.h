// One drop of water or lava: a small round body on the layer `Water`, with a wider trigger below it
// on `WaterParticle` through which floating things feel it. Its box or its hole owns it.
#pragma once

#include "core/model/obstacle.h"
#include "platform/render/roster.h"
#include "platform/scene/component.h"
#include "play/common/body_hold.h"
#include "play/common/play_object.h"

namespace scoopwell {

class CircleCollider;
class RigidBody;
class WaterBoxScript;

class WaterDropScript : public Component, public PlayObject, public Roster<WaterDropScript> {
 public:
  // Of a full drop, in its node's space.
  static constexpr float kRadius = 0.53f;

  // A new drop that belongs to no box yet.
  static WaterDropScript& Make(WaterType type, Node* parent, Vec3 position);
  // The drop whose trigger this is, or null.
  static WaterDropScript* OfTrigger(const Collider& collider);

  void Setup(WaterBoxScript* box, float size, int boxIndex);
  void DeleteNow();

  bool paused() const { return hold_.held(); }

  void Pause() override;
  void Resume() override;

  void OnStep() override;
  void OnContactBegin(const Contact& contact) override;

  // --- Set by the template

  WaterType type = WaterType::WaterDrop;
  RigidBody* rbody = nullptr;
  CircleCollider* circleCollider = nullptr;
  CircleCollider* trigger = nullptr;

  // --- In play

  // A water hole's drops have none, and only flow.
  Ref<WaterBoxScript> waterBox;
  // Less than `dropSize` while the drop stands out of the surface.
  float currentScale = 1;
  float dropSize = 1;
  int obstacleIndex = 0;

 private:
  void Resize(float change);

  BodyHold hold_;
};

}  // namespace scoopwell
