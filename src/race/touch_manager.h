#pragma once

#include "flow/plix_behavior.h"

namespace vaultrix {

/// The one reader of the player's finger, or in the editor of the mouse. It publishes what it finds
/// through the touch channels and events.
class TouchManager final : public PlixBehavior {
 public:
  static void Describe(engine::Type<TouchManager>& type);

  /// Makes the present position of the touch count as where it began.
  void ResetInitialPosition();
  void SetDeltaPosition(Vector2 delta);

  bool lockCursor = true;  ///< Keeps the mouse's positions on the screen.
  bool getInput = true;    ///< Off: the channels keep their last values.

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  void GetInput();
  void AppMove();
  void EditorMove();
  void Begin(Vector2 initial, Vector2 screen, Vector2 viewport);
  void SetPosition(Vector2 screen, Vector2 viewport);
  void SetInitialPosition(Vector2 screen);
  void ClearTouch();

  /// From pixels to fractions of the screen.
  Vector2 ScreenScale(Vector2 pixels) const { return pixels / _screenSize; }
  Vector2 LockCursorScreen(Vector2 pixels) const;
  Vector2 LockCursorViewport(Vector2 fractions) const;

  Vector2 _screenSize{0};            ///< As it was at the first frame.
  Vector2 _lastPositionViewport{0};  ///< Of the mouse, in the last frame.
};

}  // namespace vaultrix
