/*
 * Spawns an air particle at a random place across the stream in every second physics step, and
 * turns the fan by elapsed time in each frame. Both rest while a solution is being shown.
 */
#include "play/elements/air/turbine_script.h"

#include "core/game_manager.h"
#include "core/math/qb_random.h"
#include "core/prefab_manager.h"
#include "core/solution/solution_control.h"
#include "platform/base/time.h"
#include "platform/scene/node.h"
#include "play/elements/air/air_particle_script.h"

namespace scoopwell {
namespace {

constexpr float kStreamHalfWidth = 2;
// Degrees a second.
constexpr float kFanSpeed = -600;

bool IsShowingSolution() { return GameManager::instance->solutions().isShowingSolution; }

}  // namespace

void TurbineScript::OnStep() {
  // The counter stands still during a solution, so the alternation resumes where it stopped: from
  // 0 the first step spawns nothing, the second does.
  if (!IsShowingSolution() && counter_++ % 2 == 1) SpawnParticle();
}

void TurbineScript::SpawnParticle() {
  const float lane = QBRandom::Range(-1.f, 1.f);
  // A lane of -0.5 starts 2 * 0.5 = 1 unit against `right()`.
  const Vec3 position = node().position() + kStreamHalfWidth * lane * node().right();
  Node* particle = PrefabManager::instance->GetInstance("AirParticle", &node(), position);
  if (!particle) return;
  particle->SetName("Air Particle");
  particle->Get<AirParticleScript>()->Setup(AirParticleScript::kFullSpeed * XY(node().up()), lane);
}

void TurbineScript::OnFrame() {
  if (IsShowingSolution()) return;
  const Quat turn = FromEuler({0, kFanSpeed * Time::Get().delta(), 0});
  fan_.SetLocalRotation(glm::normalize(fan_.localRotation() * turn));
}

}  // namespace scoopwell
