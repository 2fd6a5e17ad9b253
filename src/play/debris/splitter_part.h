// One piece of debris. It flies, bounces off what lies in its way, shrinks and destroys itself.
#pragma once

#include <vector>

#include "platform/physics/layer_mask.h"
#include "platform/render/material.h"
#include "platform/scene/component.h"

namespace scoopwell {

class Collider;
class MeshRenderer;
class RigidBody;
class SurfaceSounds;

class SplitterPart : public Component {
 public:
  // The node of `model` is scaled to the piece's size.
  SplitterPart(RigidBody& body, MeshRenderer& model) : body_(body), model_(model) {}

  void Init(float startSize, float life, float delay);
  // A shard of a ball that burst at `velocity`, on that contact if any. Its size and life are the
  // template's.
  void InitBall(const std::vector<MaterialPtr>& materials, const Contact* contact, Vec2 velocity);

  void OnFrame() override;

  RigidBody& body() const { return body_; }

  // --- Set by the template

  float srcSize = 1;
  float lifeTime = 1;
  // Without one, the piece is made of the level's sand.
  MaterialPtr splitterMaterial;
  // It bounces off these by looking ahead, which is far cheaper than having a collider. A bounce
  // is its knock, then, and sounds by what it hit.
  LayerMask simulatedHitLayers = 0;
  SurfaceSounds* sounds = nullptr;

  // Kicks the piece when its delay is over.
  Vec2 delayedForce;

 private:
  void Knock(const Collider& surface, Vec2 velocity);
  Routine Shrink(float delay);
  void Resize(float size);

  RigidBody& body_;
  MeshRenderer& model_;
  float size_ = 0;
  float duration_ = 0;
};

}  // namespace scoopwell
