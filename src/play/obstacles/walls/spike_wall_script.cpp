#include "play/obstacles/walls/spike_wall_script.h"

#include <algorithm>
#include <cmath>

#include "core/model/obstacle.h"
#include "platform/scene/node.h"

namespace scoopwell {
namespace {

// In board units: the room before the first spike, and the most between two.
constexpr float kMargin = 1;
constexpr float kStep = 1;
// Enough for a wall far longer than any board.
constexpr float kMostSpikes = 500;

}  // namespace

void SpikeWallScript::Setup(std::shared_ptr<Obstacle> record, int obstacleIndex) {
  const float length = record->length = std::max(record->length, kMargin);
  WallScript::Setup(std::move(record), obstacleIndex);

  const float span = length - kMargin;
  node().SetScale({length, 1, 1});
  container->SetScale(1.f / node().scale());
  thisCollider->SetScale({span / length, 1, 1});
  const int count = static_cast<int>(std::min(std::ceil(span / kStep) + 1, kMostSpikes));
  for (int i = 0; i < count; ++i) {
    container->AddChild("Spike", spikePrefab).SetLocalPosition({kMargin + span / count * i, 0, 0});
  }
}

}  // namespace scoopwell
