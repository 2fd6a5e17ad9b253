// The driver's commands. Each is a function, listed under its name in commands.cpp.
#pragma once

#include <string_view>

#include "drive/arguments.h"

namespace scoopwell {

class Driver;

// Throws `CommandFailed`.
void RunCommand(Driver& driver, std::string_view line);
void RunScript(Driver& driver, const std::string& file);

namespace commands {

// input_commands.cpp
void Tap(Driver&, Arguments&);
void Touch(Driver&, Arguments&);
void Swipe(Driver&, Arguments&);
void PressKey(Driver&, Arguments&);
void Type(Driver&, Arguments&);

// level_commands.cpp
void Level(Driver&, Arguments&);
void Load(Driver&, Arguments&);
void Dig(Driver&, Arguments&);
void Jitter(Driver&, Arguments&);

// solution_commands.cpp
void Record(Driver&, Arguments&);
void Trace(Driver&, Arguments&);
void Autoplay(Driver&, Arguments&);

// state_commands.cpp
void State(Driver&, Arguments&);
void Until(Driver&, Arguments&);
void Await(Driver&, Arguments&);
void Expect(Driver&, Arguments&);
void Shot(Driver&, Arguments&);

}  // namespace commands
}  // namespace scoopwell
