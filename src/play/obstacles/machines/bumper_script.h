// A plate on a spring that kicks away whatever lands on it. It stands beside the obstacle's
// `ObstacleScript`. The template is `kModelLength` long and is stretched to the record's length.
#pragma once

#include "platform/base/math.h"
#include "platform/scene/component.h"

namespace scoopwell {

class AudioSource;
class BoxCollider;
class MeshRenderer;
class RigidBody;

class BumperScript : public Component {
 public:
  static constexpr float kModelLength = 6;
  static constexpr float kLongest = 24;

  enum class BumperState { idle, growing, bouncing, shrinking };

  // The top or the bottom. The other three are hidden, and take over from `whole` on a long bumper,
  // whose round ends would otherwise be stretched.
  struct Plate {
    MeshRenderer* whole = nullptr;
    MeshRenderer* left = nullptr;
    MeshRenderer* right = nullptr;
    MeshRenderer* middle = nullptr;  // One unit long.
  };

  // Kicks what touches it, unless the last kick is still under way.
  void Bump(const Contact& contact);
  // The rest of a kick: the spring, the sound and the sand.
  void BumpNow();

  void OnStart() override;
  void OnStep() override;

  // --- Set by the template

  RigidBody* rb = nullptr;
  Plate bumper;
  Plate bottom;
  MeshRenderer* spring = nullptr;
  AudioSource* audioSource = nullptr;
  BoxCollider* bumperCollider = nullptr;
  BoxCollider* springCollider = nullptr;
  BoxCollider* bottomCollider = nullptr;
  // Of the top, in board units.
  float minHeight = 1;
  float middleHeight = 4;
  float maxHeight = 5;

  BumperState state = BumperState::idle;

 private:
  void SetHeight(float height);
  void Enter(BumperState next, float duration);
  void MoveSpring();

  float elapsedTime_ = 0;
  float duration_ = 0;
  Vec3 startPos_;
};

// On the bumper's top: passes on the contacts that are worth a kick.
class BumperTrigger : public Component {
 public:
  explicit BumperTrigger(BumperScript& bumper) : bumper_(bumper) {}

  void OnContactBegin(const Contact& contact) override { OnContactStay(contact); }
  void OnContactStay(const Contact& contact) override;

 private:
  BumperScript& bumper_;
};

}  // namespace scoopwell
