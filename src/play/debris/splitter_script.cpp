#include "play/debris/splitter_script.h"

#include <cmath>

#include "core/game_globals.h"
#include "core/math/qb_lerp.h"
#include "core/math/qb_random.h"
#include "platform/scene/node.h"
#include "play/debris/splitter_part.h"

namespace scoopwell {
namespace {

constexpr float kShortestLife = 1;
constexpr float kLongestLife = 2.5f;
constexpr float kMiddleDepth = 5;
constexpr float kDepthSpread = 4.5f;

}  // namespace

void SplitterScript::Init(int amount, float radius) {
  DestroyAfter(kLongestLife);
  const int count = static_cast<int>(std::ceil(GameGlobals::splitterNum * amount));
  for (int i = 0; i < count; ++i) {
    const float angle = QBRandom::value() * 360;
    const float distance = QBLerp::EaseOutQuad(1.f, radius, QBRandom::value(), 1.f);
    const float depth = kMiddleDepth + QBRandom::Range(-kDepthSpread, kDepthSpread);
    const float life = QBRandom::Range(kShortestLife, kLongestLife);
    const float size = QBRandom::Range(GameGlobals::splitterMinSize, GameGlobals::splitterMaxSize);
    AddPiece({distance * Direction(angle), depth}, angle).Init(size, life, 0);
  }
}

SplitterPart& SplitterScript::AddPiece(Vec3 localPosition, float angle) {
  Node& piece = node().AddChild("Piece", [&](Node& made) {
    made.SetLocalPosition(localPosition);
    made.SetLocalAngle(angle);
    buildPiece_(made);
  });
  return *piece.Get<SplitterPart>();
}

void SplitterScript::DestroyAfter(float seconds) {
  CallAfter(seconds, [this] { node().Destroy(); });
}

}  // namespace scoopwell
