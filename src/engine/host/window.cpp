#include "engine/host/window.h"

#include <SDL.h>
#include <fmt/core.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <string_view>

namespace engine {
namespace {

/// The share of the display that a new window may take, leaving room for its frame.
constexpr float kLargestShare = 0.92f;
constexpr int kSmallestSide = 120;
constexpr int kUsualRefreshRate = 60;

[[noreturn]] void Fail(std::string_view problem) {
  throw HostError(fmt::format("{} ({})", problem, SDL_GetError()));
}

/// The video system falls back on these when it finds no display.
bool ShowsNothing(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

float ScaleToFitDisplay(const WindowOptions& options) {
  SDL_Rect usable{};
  if (options.offScreen || SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  const float fit = std::min(static_cast<float>(usable.w) / static_cast<float>(options.width),
                             static_cast<float>(usable.h) / static_cast<float>(options.height));
  return fit < 1 ? fit * kLargestShare : 1;
}

SDL_Window* OpenWindow(const WindowOptions& options) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

  const float scale = ScaleToFitDisplay(options);
  const auto scaled = [&](int side) { return static_cast<int>(static_cast<float>(side) * scale); };
  SDL_Window* window = SDL_CreateWindow(
      options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, scaled(options.width),
      scaled(options.height), SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window == nullptr) Fail("cannot open a window for OpenGL ES 3");
  if (!options.offScreen) SDL_SetWindowMinimumSize(window, kSmallestSide, kSmallestSide);
  return window;
}

/// A software driver frees tens of megabytes of framebuffers and textures with its context. Once
/// the allocator has seen blocks that large freed, it keeps the next ones in its heap instead of
/// mapping them, and holds on to them when they are freed; so each window would add to what the
/// last one left behind.
void ReturnFreedMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}

}  // namespace

Window::Video::Video(bool offScreen) {
  // Signals are for whoever runs the frame loop to handle.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Mouse and fingers are told apart here; neither may also pose as the other.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
  if (offScreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
#ifdef __LINUX__
  // Without that folder there is no Wayland, and its library would complain when it is tried.
  if (SDL_getenv("XDG_RUNTIME_DIR") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif

  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on");
  const bool askedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
  if (!askedFor && ShowsNothing(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw HostError("no display to open a window on");
  }
}

Window::Video::~Video() {
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  ReturnFreedMemory();
}

Window::Window(const WindowOptions& options)
    : video_(options.offScreen),
      window_(OpenWindow(options), &SDL_DestroyWindow),
      context_(SDL_GL_CreateContext(window_.get()), &SDL_GL_DeleteContext) {
  if (!context_) Fail("this device has no OpenGL ES 3");
  if (!options.offScreen) SDL_GL_SetSwapInterval(1);
}

Window::~Window() = default;

Vector2 Window::pixelSize() const {
  int width = 0;
  int height = 0;
  SDL_GL_GetDrawableSize(window_.get(), &width, &height);
  return {width, height};
}

Vector2 Window::size() const {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window_.get(), &width, &height);
  return {width, height};
}

bool Window::minimized() const {
  return (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

int Window::refreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void Window::Present() { SDL_GL_SwapWindow(window_.get()); }

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
/// Keeps the graphics driver loaded to the end. Once it was unloaded, the leak check would report
/// what its globals point to, with a stack that names nobody.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
