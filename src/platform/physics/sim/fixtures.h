// Turns a figure into the Box2D shapes that stand for it.
#pragma once

#include <box2d/b2_fixture.h>

#include <vector>

#include "platform/physics/sim/figure.h"

namespace scoopwell::sim {

// Adds fixtures like `model` to the body; none for a figure that is too thin. An outline that
// `mayBeHollow` becomes one loop of edges, which is far cheaper than convex pieces.
std::vector<b2Fixture*> AddFixtures(b2Body& body, b2FixtureDef model, const Figure& figure,
                                    bool mayBeHollow);

// Gives a circle's fixture a new size and place, so that its contacts go on undisturbed. False
// when the figure needs other fixtures than these.
bool ResizeInPlace(const std::vector<b2Fixture*>& fixtures, const Figure& figure);

}  // namespace scoopwell::sim
