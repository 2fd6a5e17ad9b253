// The flames on one mesh of a burning object. It follows that mesh, and goes when it does. The
// object's `FireParty` owns it.
#pragma once

#include <vector>

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class MeshRenderer;
class ParticleEmitter;

class FirePart : public Component {
 public:
  void Init(MeshRenderer& part);
  void Play();
  void Stop();
  void Pause();
  void Resume();
  void ShedAshes();

  void OnFrame() override;

  // Set by the template, with rates and bursts for each unit of the mesh's extent.
  std::vector<ParticleEmitter*> ps;
  ParticleEmitter* ashes = nullptr;

  Ref<MeshRenderer> renderer;

 private:
  void Follow();

  bool onFire_ = false;
};

}  // namespace scoopwell
