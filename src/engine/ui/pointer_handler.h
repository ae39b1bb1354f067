#pragma once

namespace engine {

/// A second base for components that answer touches. The `Rect` of their object catches the
/// pointer, and every running handler on that object is told, usable or not.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual void OnPointerDown() {}
  /// The pointer that went down on it was let go, wherever it is by then.
  virtual void OnPointerUp() {}
  /// The pointer that went down on it moved off it.
  virtual void OnPointerLeave() {}
  /// After `OnPointerUp`, when the pointer went down and came up on it.
  virtual void OnPointerClick() {}
};

}  // namespace engine
