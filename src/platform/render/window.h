// Where the game is drawn: a window on the display, or a buffer with no display at all. Either
// comes with an OpenGL ES 3 context, which is current while the `Window` exists.
#pragma once

#include <memory>
#include <string>

#include "platform/base/math.h"

struct SDL_Window;
union SDL_Event;

namespace scoopwell {

class Input;

class Window {
 public:
  // What the window has heard from the system, apart from fingers and keys.
  struct State {
    bool focused = true;
    bool visible = true;
    bool closed = false;
  };

  // Null when it can't be opened; `error` then says why. Sizes are pixels.
  static std::unique_ptr<Window> Open(const std::string& title, Vec2 size, std::string* error);
  static std::unique_ptr<Window> OpenOffscreen(Vec2 size, std::string* error = nullptr);
  ~Window();

  Vec2 size() const;
  // Shrinks the window, keeping its shape, until it fits on the display.
  void FitOnDisplay();

  // Hands the waiting fingers and keys to `input`.
  const State& PollEvents(Input& input);
  // Sleeps until something happens.
  void WaitForEvent() const;

  void Present();

  static void OpenInBrowser(const std::string& url);
  // A message box on the display, for a problem that stops the game before its window opens.
  // Shows nothing when there is no display.
  static void ShowProblem(const std::string& title, const std::string& message);

 private:
  Window() = default;
  static std::unique_ptr<Window> Create(const std::string& title, Vec2 size, unsigned flags,
                                        std::string* error);

  void Handle(const SDL_Event& event, Input& input);
  Vec2 PixelAt(Vec2 shareFromTopLeft) const;
  Vec2 MouseAt(int x, int y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  State state_;
};

}  // namespace scoopwell
