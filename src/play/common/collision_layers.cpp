#include "play/common/collision_layers.h"

#include <algorithm>

#include "core/layer_number.h"
#include "platform/physics/physics.h"

namespace scoopwell {
namespace {

using namespace LayerNumber;

constexpr LayerMask kGround = MaskOf(Default, Sand, Wall);
constexpr LayerMask kFittings = MaskOf(BasketBall, Bumper, Belt, Spike);
constexpr LayerMask kFloating = MaskOf(Ball, StoneBall, Obstacle, Hinge, Floater);
constexpr LayerMask kSolid = kGround | kFittings | kFloating | MaskOf(Balloon);

// Every layer of the one set meets every layer of the other.
struct Meeting {
  LayerMask one;
  LayerMask other;
};

// A layer that is in no row, such as `Hidden` or `Drag`, meets nothing; only queries find it.
constexpr Meeting kMeetings[] = {
    {kSolid, kSolid},
    {MaskOf(Basket), kSolid & ~MaskOf(Ball)},
    // A ball takes a pickup through its trigger, and must not bounce off it first.
    {MaskOf(powerup), (kSolid & ~MaskOf(Ball)) | MaskOf(powerup, Basket, Air)},
    {MaskOf(Star, Goal), MaskOf(Ball)},
    // A drop's solid part flows past what floats or sinks, which feels it through its trigger.
    {MaskOf(Water), MaskOf(Water, Basket) | kGround | kFittings},
    {MaskOf(WaterParticle), kFloating | MaskOf(BasketBall)},
    {MaskOf(Air), kSolid},
    // Debris is for show: it must never push anything that decides a level.
    {MaskOf(Splitter), kGround},
};

bool Meet(int a, int b) {
  return std::ranges::any_of(kMeetings, [&](const Meeting& meeting) {
    return HasLayer(meeting.one, a) && HasLayer(meeting.other, b);
  });
}

}  // namespace

void SetupCollisionLayers(Physics& physics) {
  for (int a = 0; a < kLayerCount; ++a) {
    for (int b = a; b < kLayerCount; ++b) physics.SetLayersCollide(a, b, Meet(a, b) || Meet(b, a));
  }
}

}  // namespace scoopwell
