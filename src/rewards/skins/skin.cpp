/*
 * Translates between skins, their numbers and their names through one table, in which a skin's
 * number is its index. SkinNumbered holds the range check, and SkinName relies on it before it
 * reads the table.
 */
#include "rewards/skins/skin.h"

#include <iterator>

namespace scoopwell {
namespace {

constexpr std::string_view kNames[] = {
    "Ball",        "Cat",      "Fox",        "GrumpyCat", "MrGreen",    "Panda",      "Pig",
    "Penguin",     "Sheep",    "Fish",       "Tiger",     "Baseball",   "Basketball", "Beachball",
    "Bowlingball", "Football", "Golfball",   "Poolball",  "Soccerball", "Tennisball", "Orange",
    "Blueberry",   "Lemon",    "Melon",      "Apple",     "Peach",      "Pear",       "Strawberry",
    "Tomato",      "Pumpkin",  "MarbleBall", "SlimeBall", "JellyBall"};
// Finds a missing or extra name, but not two that are swapped: the order must follow the enum by
// hand.
static_assert(std::size(kNames) == kSkinCount);

}  // namespace

std::string_view SkinName(Skin skin) {
  // A number such as -1 or 33 becomes the ball, index 0, instead of reading outside the table.
  return kNames[static_cast<int>(SkinNumbered(static_cast<int>(skin)).value_or(Skin::Ball))];
}

// Compares exactly, so "cat" finds nothing where "Cat" gives number 1.
std::optional<Skin> SkinNamed(std::string_view name) {
  for (int number = 0; number < kSkinCount; ++number) {
    if (kNames[number] == name) return static_cast<Skin>(number);
  }
  return std::nullopt;
}

std::optional<Skin> SkinNumbered(int number) {
  if (number < 0 || number >= kSkinCount) return std::nullopt;
  return static_cast<Skin>(number);
}

}  // namespace scoopwell
