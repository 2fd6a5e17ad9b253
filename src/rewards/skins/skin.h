// The looks a ball can wear. The numbers are stored with the player's state, and the names are
// those of the templates under "Balls/" and of the pictures under "Skins/".
#pragma once

#include <optional>
#include <string_view>

namespace scoopwell {

enum class Skin : int {
  Ball,
  Cat,
  Fox,
  GrumpyCat,
  MrGreen,
  Panda,
  Pig,
  Penguin,
  Sheep,
  Fish,
  Tiger,
  Baseball,
  Basketball,
  Beachball,
  Bowlingball,
  Football,
  Golfball,
  Poolball,
  Soccerball,
  Tennisball,
  Orange,
  Blueberry,
  Lemon,
  Melon,
  Apple,
  Peach,
  Pear,
  Strawberry,
  Tomato,
  Pumpkin,
  MarbleBall,
  SlimeBall,
  JellyBall,
};

inline constexpr int kSkinCount = static_cast<int>(Skin::JellyBall) + 1;

// A number that is no skin goes by the plain ball's name.
std::string_view SkinName(Skin skin);
std::optional<Skin> SkinNamed(std::string_view name);
std::optional<Skin> SkinNumbered(int number);

}  // namespace scoopwell
