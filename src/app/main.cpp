/*
 * Runs the game from start to exit: command line, data folder, window, engine, then the loop in
 * the window. Each step that fails ends the program with its exit code before the next begins.
 */
#include "app/game.h"
#include "app/options.h"
#include "platform/engine.h"
#include "platform/render/window.h"

int main(int argc, char** argv) {
  using namespace scoopwell;

  Options options;
  // Help yields an exit code of 0, which still ends the program, because the test is for a held
  // value.
  if (const auto exitCode = ReadCommandLine(Program::Game, argc, argv, options)) return *exitCode;
  if (const auto complaint = OpenDataFolder(options.settings)) {
    const int status = Complain(*complaint);
    // Started from a desktop, a player never sees stderr.
    Window::ShowProblem("Scoop Well can't start",
                        "Scoop Well can't keep your progress, so it stops here.\n\nIt " +
                            *complaint +
                            ".\n\nMake room on the disk, or start it with --data-dir\n"
                            "and a folder that can be written to.");
    return status;
  }

  std::string error;
  const auto window = Window::Open("Scoop Well", options.size, &error);
  if (!window) return Complain(error);
  if (!options.sizeWasGiven) window->FitOnDisplay();

  Engine engine(options.settings, window->size(), Engine::Sound::Audible);
  StartGame(options.link);
  engine.RunInWindow(*window);
}
