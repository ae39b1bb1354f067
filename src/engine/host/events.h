#pragma once

namespace engine {

class Engine;
class Window;

/// Hands the engine what the system has reported since the last call: touches, the mouse as a
/// finger, focus and the window's size. False when the player has asked to quit.
bool PumpEvents(const Window& window, Engine& engine);

}  // namespace engine
