// What the driver can see of the game, as JSON text.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/base/math.h"

namespace scoopwell {

// Every field, on one line.
std::string WholeState();

// One value: "score", "balls/0/y", "balls/count", or "controls/name" for that member of every
// entry of a list. Fails the command when there is no such value.
std::string StateAt(std::string_view path);

// Whether the value at `path` stands in that relation to `value`: "=", "!=", "<", ">", or for a
// list or a text "has" and "lacks". A list has a text when one of its entries contains it.
bool StateIs(std::string_view path, std::string_view relation, const std::string& value);

// Where a finger would reach the control of that name now.
std::optional<Vec2> FindControl(std::string_view name);

}  // namespace scoopwell
