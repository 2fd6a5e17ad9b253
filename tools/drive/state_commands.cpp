// The commands that look at the game.

#include <ostream>

#include "drive/commands.h"
#include "drive/driver.h"
#include "drive/state.h"
#include "platform/render/bitmap.h"
#include "platform/render/renderer.h"

namespace scoopwell::commands {
namespace {

// Shared by Until and Expect. On failure the path is read once more, so the message shows the
// value after the wait and not the one it began with.
void RequireWithin(Driver& driver, float seconds, const std::string& path,
                   const std::string& relation, const std::string& value) {
  if (driver.Until([&] { return StateIs(path, relation, value); }, seconds)) return;
  Fail("expected {} {} {}, but it is {}", path, relation, value, StateAt(path));
}

}  // namespace

void State(Driver& driver, Arguments& args) {
  // Ending with std::endl flushes the line, so a program reading the output through a pipe gets
  // the answer before the next command runs.
  driver.output() << (args.empty() ? WholeState() : StateAt(args.Word("a field"))) << std::endl;
}

void Until(Driver& driver, Arguments& args) {
  const std::string path = args.Word("a field");
  const std::string value = args.Word("a value");
  // The seconds come last in the script and are required: `until score 100 5` allows five seconds
  // for the score to become 100.
  RequireWithin(driver, args.Seconds(), path, "=", value);
}

void Expect(Driver& driver, Arguments& args) {
  const std::string path = args.Word("a field");
  const std::string relation = args.Word("a relation");
  const std::string value = args.Word("a value");
  // Without seconds the time allowed is zero, so the relation is expected to hold already; `expect
  // balls/count > 0 2` gives it two seconds.
  RequireWithin(driver, args.empty() ? 0 : args.Seconds(), path, relation, value);
}

void Await(Driver& driver, Arguments& args) {
  // Taken as one word and not as the rest of the line, as Tap does, because the seconds follow it.
  const std::string name = args.Word("a control's name");
  if (driver.Until([&] { return FindControl(name).has_value(); }, args.Seconds())) return;
  Fail("the control \"{}\" did not come, only {}", name, StateAt("controls/name"));
}

void Shot(Driver& driver, Arguments& args) {
  const std::string file = args.Rest("a file");
  std::string error;
  // Drawing has to come before the capture, which takes its picture from the renderer. The two
  // failures are told apart: one has the drawing's own reason, the other names the file.
  if (!driver.Draw(&error)) Fail("cannot draw: {}", error);
  if (!Renderer::Get().Capture().SavePng(file)) Fail("cannot write {}", file);
}

}  // namespace scoopwell::commands
