// What all the loose obstacles that do not roll have in common.
#pragma once

#include <string_view>

namespace scoopwell {

class ObstacleScript;
class RigidBody;

// Lets the script's node fall, be blasted and knock against things. `tag` says what it is made of.
RigidBody& AddLooseBody(ObstacleScript& script, std::string_view tag);

}  // namespace scoopwell
