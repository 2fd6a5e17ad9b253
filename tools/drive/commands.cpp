/*
 * Finds the function named by the first word of a line, hands it the remaining words and then
 * insists that none are left. RunScript gives a file to the driver, which calls RunCommand for
 * each line, and `include` leads back into RunScript, so scripts can nest. Each command works on
 * the driver passed to it and reports trouble by throwing CommandFailed.
 */
#include "drive/commands.h"

#include <fstream>
#include <map>

#include "core/game_globals.h"
#include "core/qb_tune.h"
#include "drive/driver.h"
#include "platform/engine.h"
#include "platform/services/deep_links.h"

namespace scoopwell {
namespace {

void Wait(Driver& driver, Arguments& args) { driver.Wait(args.Seconds()); }

void Link(Driver& driver, Arguments& args) {
  DeepLinks::Get().Receive(args.Word("a link"));
  driver.RunFrames(1);
}

// Switches are tried only for a bool that no tuning field took. False means that neither knew the
// name with this type of value.
bool SetTuning(const std::string& name, TuningValue value) {
  const bool* on = std::get_if<bool>(&value);
  return QBTune::SetField(name, value) || (on && GameGlobals::SetSwitch(name, *on));
}

// Sets what `set` names and answers the name with the value taken.
std::pair<std::string, TuningValue> SetNamed(Arguments& args) {
  const std::string name = args.Word("a name");
  const std::string text = args.Word("a value");
  const bool isSwitch = text == "true" || text == "false";
  const TuningValue value = isSwitch ? TuningValue(text == "true")
                                     : Arguments(text).Integer("true, false or a whole number");
  if (SetTuning(name, value)) return {name, value};
  // A switch also takes 1 and 0.
  const TuningValue switched(isSwitch ? text == "true" : text == "1");
  // For `set name 1` the number 1 is tried first, and true only when no field takes the number.
  // With 5 there is no second try, and the command fails.
  if ((isSwitch || text == "1" || text == "0") && SetTuning(name, switched)) {
    return {name, switched};
  }
  Fail("there is no tuning field or switch \"{}\" that takes {}", name, text);
}

void Set(Driver&, Arguments& args) { SetNamed(args); }

void Remote(Driver& driver, Arguments& args) {
  auto [name, value] = SetNamed(args);
  // The change is stored and runs again long after this call, so it owns copies of the name and
  // the value.
  driver.KeepAcrossLaunches([name = name, value = value] { SetTuning(name, value); });
  // The game makes its local database, which reads the opening level set, before its scene has
  // loaded: only the kit's values are there in time. A switch is no remote value.
  if (QBTune::SetField(name, value)) driver.AddRemoteValue(name, value);
}

void SetClock(Driver&, Arguments& args) {
  // The date and the time of day have a blank between them, where Word would stop, so the rest of
  // the line is taken.
  const std::optional<DateTime> time = DateTime::Parse(args.Rest("a time"));
  if (!time) Fail("expected a time as yyyy-MM-dd HH:mm:ss");
  WallClock::Get().Set(*time);
}

// Focus goes first and the pause follows; Foreground undoes them in the opposite order and then
// runs a frame, so the next command finds the game awake.
void Background(Driver& driver, Arguments&) {
  driver.engine().SetFocused(false);
  driver.engine().SetPaused(true);
}

void Foreground(Driver& driver, Arguments&) {
  driver.engine().SetPaused(false);
  driver.engine().SetFocused(true);
  driver.RunFrames(1);
}

void Relaunch(Driver& driver, Arguments&) { driver.Relaunch(); }

void Include(Driver& driver, Arguments& args) { RunScript(driver, args.Rest("a file")); }

const std::map<std::string_view, void (*)(Driver&, Arguments&)> kCommands = {
    {"autoplay", commands::Autoplay},
    {"await", commands::Await},
    {"background", Background},
    {"clock", SetClock},
    {"dig", commands::Dig},
    {"expect", commands::Expect},
    {"foreground", Foreground},
    {"include", Include},
    {"jitter", commands::Jitter},
    {"key", commands::PressKey},
    {"level", commands::Level},
    {"link", Link},
    {"load", commands::Load},
    {"record", commands::Record},
    {"relaunch", Relaunch},
    {"remote", Remote},
    {"set", Set},
    {"shot", commands::Shot},
    {"state", commands::State},
    {"swipe", commands::Swipe},
    {"tap", commands::Tap},
    {"touch", commands::Touch},
    {"trace", commands::Trace},
    {"type", commands::Type},
    {"until", commands::Until},
    {"wait", Wait},
};

}  // namespace

void RunCommand(Driver& driver, std::string_view line) {
  Arguments args(line);
  // Blank lines and lines with only a comment end here.
  if (args.empty()) return;
  const std::string name = args.Word("a command");
  const auto command = kCommands.find(name);
  if (command == kCommands.end()) Fail("unknown command \"{}\"", name);
  command->second(driver, args);
  // Surplus words are noticed only after the command has run, so its effects remain although the
  // line fails.
  args.ExpectEnd();
}

void RunScript(Driver& driver, const std::string& file) {
  std::ifstream script(file);
  if (!script) Fail("cannot read {}", file);
  if (const auto failure = driver.Run(script)) Fail("{}, {}", file, *failure);
}

}  // namespace scoopwell
