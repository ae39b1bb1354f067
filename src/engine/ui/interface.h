#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Canvas;
class Engine;
class Navigation;
class SceneObject;
enum class CanvasSpace;

/// The engine's interface system: keeps the canvases fitted to the screen, routes the pointer and
/// carries messages to the navigation. inspection.h tells what is on show.
class Interface {
 public:
  explicit Interface(Engine& engine) : engine_(engine) {}

  void SendGameEvent(const std::string& name);
  void SendButtonMessage(const std::string& name);
  /// Null when no scene has one.
  Navigation* navigation() const;

  /// Lets the fades of views and the waits of the navigation run in unscaled time, or not.
  void setIgnoreTimeScale(bool ignore) { ignoreTimeScale_ = ignore; }
  /// A wait, and the length of this frame, in that time.
  Wait After(float seconds) const;
  float delta() const;

  /// Every canvas between its creation and its destruction, the oldest first.
  const std::vector<Ref<Canvas>>& allCanvases() const { return canvases_; }
  /// The running canvases of that space, the hindmost first.
  std::vector<const Canvas*> Canvases(CanvasSpace space) const;
  /// The topmost object that catches a touch at that screen pixel, or null.
  SceneObject* ObjectAt(Vector2 point) const;

 private:
  friend class Canvas;
  friend class Engine;
  friend class Navigation;

  /// Follows the screen's size and this frame's touches.
  void Update();
  void Press(Vector2 point);
  void Drag(Vector2 point);
  void Release(Vector2 point, bool cancelled);
  /// Lets go of what is held without clicking it, as the player never lifted the finger.
  void CancelPress();

  Engine& engine_;
  std::vector<Ref<Canvas>> canvases_;
  Ref<Navigation> navigation_;
  bool ignoreTimeScale_ = false;
  Vector2 screenSize_{0};

  // One finger at a time works the interface.
  Ref<SceneObject> pressed_;
  int finger_ = 0;
  bool left_ = false;  ///< The finger has moved off `pressed_`.
};

}  // namespace engine
