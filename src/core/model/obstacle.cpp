/*
 * Works out what an obstacle record leaves implicit. A stored size of 0 can stand for a fallback,
 * and -1 in `specialBit` for flags not yet converted from `special`. The getters resolve the sizes
 * on every call, while `Duplicate` stores the resolved sizes in its copy.
 */
#include "core/model/obstacle.h"

namespace scoopwell {
namespace {

bool HeightMayBeZero(ObstacleType type) {
  return type == ObstacleType::CutHole || type == ObstacleType::WaterHole;
}

// `round` gives 1 and `breakable` gives 2, so a record with both holds 3.
constexpr int MaskOf(Obstacle::SpecialType bit) { return 1 << static_cast<int>(bit); }

std::vector<Vector2S> Square(float half) {
  return {{half, half}, {-half, half}, {-half, -half}, {half, -half}};
}

}  // namespace

Obstacle Obstacle::Duplicate() const {
  Obstacle copy = *this;
  // A Box of length 6 with a stored height of 0 gets 6 here, so changing the copy's length later
  // leaves its height alone. `==` compares stored values and then tells the two apart.
  copy._height = height();
  copy._ballRadius = ballRadius();
  return copy;
}

float Obstacle::height() const { return _height != 0 || HeightMayBeZero(type) ? _height : length; }

void Obstacle::SetHeight(float height) {
  if (height == 0 && !HeightMayBeZero(type)) {
    length = 0;
  } else {
    _height = height;
  }
}

float Obstacle::ballRadius() const {
  if (_ballRadius != 0) return _ballRadius;
  switch (type) {
    case ObstacleType::StoneBall:
    case ObstacleType::FireBall:
      return 2.1f;
    case ObstacleType::Bomb:
      return 2.5f;
    case ObstacleType::Balloon:
      return 1.8f;
    case ObstacleType::PinkBall:
      return 2;
    case ObstacleType::SpikeBall:
    case ObstacleType::SpikeBall2:
      return 1.41f;
    default:
      return 0;
  }
}

int Obstacle::coinValue() const { return colorIndex == 2 ? 50 : colorIndex == 1 ? 25 : 10; }

bool Obstacle::GetBit(SpecialType bit) const {
  // -1 has every bit set, so it must not reach the mask test below. Asking for `round` answers
  // false and converts nothing.
  if (specialBit == kBitsNotSet) {
    if (bit != SpecialType::breakable) return false;
    specialBit = special ? MaskOf(bit) : 0;
  }
  return specialBit & MaskOf(bit);
}

void Obstacle::SetBit(SpecialType bit, bool value) {
  if (specialBit == kBitsNotSet) specialBit = 0;
  specialBit = value ? specialBit | MaskOf(bit) : specialBit & ~MaskOf(bit);
}

std::vector<Vector2S> Obstacle::GetDefaultPath() const {
  switch (type) {
    case ObstacleType::Ground:
    case ObstacleType::Sand:
    case ObstacleType::Hole:
      return Square(5);
    case ObstacleType::Rock:
      return Square(3);
    case ObstacleType::SplineWall:
    case ObstacleType::SplineBoard:
      return {{-4, 0}, {4, 0}};
    case ObstacleType::ScratchBox:
      // A 10 by 10 square with its corners cut off by 1.
      return {{4, 5}, {-4, 5}, {-5, 4}, {-5, -4}, {-4, -5}, {4, -5}, {5, -4}, {5, 4}};
    default:
      return path;
  }
}

}  // namespace scoopwell
