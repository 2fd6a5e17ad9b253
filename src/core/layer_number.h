// The layers that nodes stand on, for physics and for cameras.
#pragma once

namespace scoopwell::LayerNumber {

// Each number is used once; 1, 2, 3 and 6 have no name here.
inline constexpr int Default = 0;
inline constexpr int Water = 4;
inline constexpr int UI = 5;
inline constexpr int Slime = 7;
inline constexpr int Sand = 8;
// `LevelBuilder::Finish` turns collisions between this layer and `Basket` off.
inline constexpr int Ball = 9;
inline constexpr int Basket = 10;
inline constexpr int Obstacle = 11;
// A layer apart from `Ball`, so switching off the pair of `Ball` and `Basket` does not touch it.
inline constexpr int BasketBall = 12;
inline constexpr int Drag = 13;
inline constexpr int Star = 14;
inline constexpr int Splitter = 15;
inline constexpr int Hinge = 16;
inline constexpr int Hidden = 17;
inline constexpr int Air = 18;
inline constexpr int StoneBall = 19;
inline constexpr int Bumper = 20;
inline constexpr int Fuse = 21;
inline constexpr int Goal = 22;
inline constexpr int Wireframe = 23;
inline constexpr int WaterParticle = 24;
inline constexpr int Floater = 25;
inline constexpr int Belt = 26;
inline constexpr int Spike = 27;
inline constexpr int Balloon = 28;
inline constexpr int Wall = 29;
inline constexpr int LevelPicker = 30;
// As a bit in a 32-bit mask this is the topmost, and 32 would no longer fit.
inline constexpr int powerup = 31;

}  // namespace scoopwell::LayerNumber
