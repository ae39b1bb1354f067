#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace engine {

/// The device can't show the game. Its text is one line that a player can read.
class HostError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct WindowOptions {
  std::string title;
  /// In the display's own units. A window on screen shrinks to fit the display, keeping its shape.
  int width = 540;
  int height = 960;
  /// Needs no display and shows nothing. The picture is read back with `glReadPixels`.
  bool offScreen = false;
};

/// A window with an OpenGL ES 3 context, which is current for as long as the window lives. It has
/// colour only: the renderer brings its own depth and multisample buffers. One at a time.
class Window {
 public:
  /// Throws `HostError` when there is no display or no OpenGL ES 3.
  explicit Window(const WindowOptions& options);
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;
  ~Window();

  /// The size of the picture, which on a dense display is more than `size()`.
  Vector2 pixelSize() const;
  /// In the display's own units, as the mouse is.
  Vector2 size() const;
  bool minimized() const;
  /// Of the display that it is on, in frames a second.
  int refreshRate() const;

  /// Shows what has been drawn.
  void Present();

 private:
  /// Keeps the video system running.
  struct Video {
    explicit Video(bool offScreen);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video video_;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
  std::unique_ptr<void, void (*)(void*)> context_;
};

}  // namespace engine
