/*
 * Wraps an SDL window and its OpenGL ES context, and turns SDL's events into touches, keys, text
 * and wheel turns for `Input`. `Open` and `OpenOffscreen` pick a video driver and start the video
 * subsystem, then share `Create`; the destructor undoes all of it. The mouse and the fingers
 * report through the same touch call under different numbers, with positions in pixels from the
 * lower left. Window events only change `state_`, which lasts from one poll to the next.
 */
#include "platform/render/window.h"

#include <SDL.h>

#include <algorithm>
#include <optional>
#include <string_view>

#include "platform/base/log.h"
#include "platform/base/memory.h"
#include "platform/input/input.h"

namespace scoopwell {
namespace {

constexpr int kMouseFinger = 0;
constexpr int kSmallestSide = 200;
// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.94f;

// Returns `nullptr_t` so that a caller can fail in one statement, whatever `unique_ptr` it
// returns. `error` may be null.
std::nullptr_t Fail(std::string* error, std::string reason) {
  if (error) *error = std::move(reason);
  return nullptr;
}

// Never the mouse's number.
int FingerOf(const SDL_TouchFingerEvent& event) { return 1 + (event.fingerId & 0xFFFFFF); }

// Codes from 1 to 127 are ASCII and pass through as the `Key` of the same value. SDL numbers
// arrows, modifiers and keypad keys far above that, so they need a case of their own; one without
// a case gives nothing, and `Handle` drops it.
std::optional<Key> KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_LSHIFT:
      return Key::LeftShift;
    case SDLK_RSHIFT:
      return Key::RightShift;
    case SDLK_LCTRL:
      return Key::LeftControl;
    case SDLK_LALT:
      return Key::LeftAlt;
    case SDLK_KP_ENTER:
      return Key::Return;
    default:
      return code > 0 && code < 128 ? std::optional(static_cast<Key>(code)) : std::nullopt;
  }
}

void Follow(const SDL_WindowEvent& event, Window::State& state) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      state.focused = true;
      break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
      state.focused = false;
      break;
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      state.visible = false;
      break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      state.visible = true;
      break;
  }
}

}  // namespace

std::unique_ptr<Window> Window::Open(const std::string& title, Vec2 size, std::string* error) {
  // Each kind of pointer is read once, as itself.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // The click that brings the window to the front counts as a press too.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Left to itself SDL tries every driver, noisily, and settles for one that shows nothing.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
  const std::string_view driver = started ? SDL_GetCurrentVideoDriver() : "";
  if (!started || driver == "offscreen" || driver == "dummy") {
    // A driver set in the environment wins over the hint, so one that shows nothing can still turn
    // up here. No `Window` exists yet to stop the subsystem, so it is done by hand.
    if (started) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Fail(error, "there is no display to open a window on");
  }

  auto window = Create(title, size, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI, error);
  if (!window) return nullptr;
  SDL_SetWindowMinimumSize(window->window_, kSmallestSide, kSmallestSide);
  // Makes `Present` keep to the display's refresh. It acts on the current context, so it has to
  // follow `Create`.
  SDL_GL_SetSwapInterval(1);
  return window;
}

std::unique_ptr<Window> Window::OpenOffscreen(Vec2 size, std::string* error) {
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // At this priority the hint also beats a driver set in the environment.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Fail(error, SDL_GetError());
  return Create("", size, SDL_WINDOW_HIDDEN, error);
}

std::unique_ptr<Window> Window::Create(const std::string& title, Vec2 size, unsigned flags,
                                       std::string* error) {
  memory::KeepFreed();
  // SDL reads these attributes when it creates the window and the context, so they come before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

  // From here on the `Window` owns the caller's start of the video subsystem, so an early return
  // cleans up through the destructor. The message below is put together before that happens, while
  // SDL's error is still the one that matters.
  std::unique_ptr<Window> window(new Window);
  window->window_ =
      SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       RoundToInt(size.x), RoundToInt(size.y), SDL_WINDOW_OPENGL | flags);
  if (window->window_) window->context_ = SDL_GL_CreateContext(window->window_);
  // Also true when the window itself failed, as no context is tried then.
  if (!window->context_) {
    return Fail(error, fmt::format("OpenGL ES 3 is not available: {}", SDL_GetError()));
  }
  return window;
}

Window::~Window() {
  // The context goes before the window it was made for. SDL counts the starts of a subsystem, so a
  // second window keeps video running, and SDL as a whole shuts down only when nothing else uses
  // it.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (SDL_WasInit(0) == 0) SDL_Quit();
}

Vec2 Window::size() const {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window_, &size.x, &size.y);
  // At least 1 each way, so that a caller can divide by it.
  return glm::max(size, 1);
}

void Window::FitOnDisplay() {
  SDL_Rect room;
  if (SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(window_), &room) != 0) return;
  glm::ivec2 size;
  SDL_GetWindowSize(window_, &size.x, &size.y);
  if (size.x <= room.w && size.y <= room.h) return;
  // The tighter side sets the scale for both. A window of 1000 x 2000 with 1920 x 1000 to spare
  // gets the shares 1.80 and 0.47, and becomes 470 x 940.
  const Vec2 fit = Vec2(room.w, room.h) * kShareOfDisplay / Vec2(size);
  size = Vec2(size) * std::min(fit.x, fit.y);
  SDL_SetWindowSize(window_, size.x, size.y);
  SDL_SetWindowPosition(window_, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

const Window::State& Window::PollEvents(Input& input) {
  for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, input);
  return state_;
}

// With null SDL leaves the event in its queue, so the next `PollEvents` still gets it.
void Window::WaitForEvent() const { SDL_WaitEvent(nullptr); }

void Window::Handle(const SDL_Event& event, Input& input) {
  const auto reportFinger = [&](TouchPhase phase) {
    input.ReportTouch(FingerOf(event.tfinger), phase, PixelAt({event.tfinger.x, event.tfinger.y}));
  };
  const auto reportButton = [&](TouchPhase phase) {
    if (event.button.button != SDL_BUTTON_LEFT) return;
    input.ReportTouch(kMouseFinger, phase, MouseAt(event.button.x, event.button.y));
  };

  switch (event.type) {
    case SDL_FINGERDOWN:
      return reportFinger(TouchPhase::Began);
    case SDL_FINGERMOTION:
      return reportFinger(TouchPhase::Moved);
    case SDL_FINGERUP:
      return reportFinger(TouchPhase::Ended);
    case SDL_MOUSEBUTTONDOWN:
      return reportButton(TouchPhase::Began);
    case SDL_MOUSEBUTTONUP:
      return reportButton(TouchPhase::Ended);
    case SDL_MOUSEMOTION:
      // Sent whether or not a button is down, so `Input` also hears of a hovering mouse.
      return input.ReportTouch(kMouseFinger, TouchPhase::Moved,
                               MouseAt(event.motion.x, event.motion.y));
    case SDL_MOUSEWHEEL:
      return input.ReportWheel(event.wheel.preciseY);
    case SDL_TEXTINPUT:
      return input.ReportText(event.text.text);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      if (const auto key = KeyOf(event.key.keysym.sym)) {
        input.ReportKey(*key, event.type == SDL_KEYDOWN);
      }
      return;
    case SDL_WINDOWEVENT:
      return Follow(event.window, state_);
    case SDL_QUIT:
      state_.closed = true;
      return;
  }
}

Vec2 Window::PixelAt(Vec2 shareFromTopLeft) const {
  // SDL counts y from the top and the game from the bottom. In 800 x 600 pixels the share (0.25,
  // 0.25) becomes (200, 450).
  return Vec2(shareFromTopLeft.x, 1 - shareFromTopLeft.y) * size();
}

// The mouse moves in window points, which on a dense display are larger than pixels.
Vec2 Window::MouseAt(int x, int y) const {
  // Dividing by the size in points gives a share, which `PixelAt` turns into pixels: x = 100 in a
  // window 400 points and 800 pixels wide is 0.25, and so pixel 200.
  glm::ivec2 points;
  SDL_GetWindowSize(window_, &points.x, &points.y);
  return PixelAt(Vec2(x, y) / Vec2(glm::max(points, 1)));
}

void Window::Present() { SDL_GL_SwapWindow(window_); }

void Window::OpenInBrowser(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) LogWarning("Could not open {}: {}", url, SDL_GetError());
}

void Window::ShowProblem(const std::string& title, const std::string& message) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
  // Without the video subsystem SDL looks for a helper program to draw the box, and gives up.
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) !=
      0) {
    LogWarning("Could not show the message: {}", SDL_GetError());
  }
  // Gives back only the start made above; a window that is open holds its own.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace scoopwell
