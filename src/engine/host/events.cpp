/*
 * Empties SDL's event queue and passes on what matters: fingers and the left mouse button go to
 * the engine's input as numbered fingers, focus and picture size to the engine itself. PumpEvents
 * sorts events by type, and helpers turn positions into pixels from the bottom left before
 * reporting them. Nothing is remembered between calls, so stray moves and releases are left for
 * Input to drop.
 */
#include "engine/host/events.h"

#include <SDL.h>

#include <limits>

#include "engine/engine.h"
#include "engine/host/window.h"

namespace engine {
namespace {

/// Real fingers are numbered from 0 up.
constexpr int kMouseFinger = -1;

/// The system measures from the top left.
Vector2 ToPixels(const Window& window, Vector2 fraction) {
  // Flips y: in a picture of 1000 by 800 pixels the fraction (0.25, 0.25) becomes (250, 600).
  return Vector2{fraction.x, 1 - fraction.y} * window.pixelSize();
}

Vector2 MousePixels(const Window& window, int x, int y) {
  // The mouse is measured in window units, not pixels: x = 270 in a window 540 wide with 1080
  // pixels across becomes 540.
  return ToPixels(window, Vector2{x, y} / window.size());
}

void OnFinger(const SDL_TouchFingerEvent& event, const Window& window, Input& input) {
  // Fingers on a touchpad move the mouse; they are not on the screen.
  if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
  // SDL's ids are signed and 64 bits wide. Keeping the low 31 bits makes the number fit an int and
  // never negative, so it can't equal kMouseFinger.
  const int finger = static_cast<int>(event.fingerId & std::numeric_limits<int>::max());
  const Vector2 position = ToPixels(window, {event.x, event.y});
  if (event.type == SDL_FINGERDOWN) input.Press(finger, position);
  if (event.type == SDL_FINGERMOTION) input.Move(finger, position);
  if (event.type == SDL_FINGERUP) input.Release(finger, position);
}

void OnMouseButton(const SDL_MouseButtonEvent& event, const Window& window, Input& input) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Vector2 position = MousePixels(window, event.x, event.y);
  if (event.state == SDL_PRESSED) {
    input.Press(kMouseFinger, position);
  } else {
    input.Release(kMouseFinger, position);
  }
}

void OnMouseMotion(const SDL_MouseMotionEvent& event, const Window& window, Input& input) {
  const Vector2 position = MousePixels(window, event.x, event.y);
  // Plain hovering takes the else branch too; Input ignores a release of a finger that isn't down.
  if ((event.state & SDL_BUTTON_LMASK) != 0) {
    input.Move(kMouseFinger, position);
  } else {
    // Where the mouse can't be captured, a release outside the window is only noticed now.
    input.Release(kMouseFinger, position);
  }
}

}  // namespace

bool PumpEvents(const Window& window, Engine& engine) {
  for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
    switch (event.type) {
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        return false;
      case SDL_APP_WILLENTERBACKGROUND:
      case SDL_APP_DIDENTERFOREGROUND:
        engine.setFocused(event.type == SDL_APP_DIDENTERFOREGROUND);
        break;
      case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.setFocused(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) engine.setFocused(false);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP:
        OnFinger(event.tfinger, window, engine.input());
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        OnMouseButton(event.button, window, engine.input());
        break;
      case SDL_MOUSEMOTION:
        OnMouseMotion(event.motion, window, engine.input());
        break;
      default:
        break;
    }
  }
  // Runs on each call that doesn't quit, so no resize event is needed. While minimized, the engine
  // keeps its last size.
  if (!window.minimized()) engine.setScreenSize(window.pixelSize());
  return true;
}

}  // namespace engine
