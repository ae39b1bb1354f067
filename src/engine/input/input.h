#pragma once

#include <deque>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// One finger during one frame. Positions are pixels from the bottom left of the screen.
struct Touch {
  /// This is its last frame.
  bool over() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }

  int finger = 0;  ///< The same for as long as the finger is down.
  TouchPhase phase = TouchPhase::Began;
  Vector2 position{0};
  Vector2 movement{0};  ///< Since the last frame.
};

/// The primary mouse button, which is the first finger seen another way.
struct Mouse {
  bool pressed = false;   ///< Went down this frame.
  bool held = false;      ///< Also true in the frame of the press.
  bool released = false;  ///< Went up this frame.
  Vector2 position{0};    ///< Where it last was while down.
};

/// The player's fingers. A host reports what they do whenever it likes; the game sees it from the
/// next frame on. Every press and release gets a frame of its own, so even the quickest tap arrives
/// as began, then ended.
class Input {
 public:
  /// Oldest first. A touch is still listed in the frame in which it ends.
  const std::vector<Touch>& touches() const { return touches_; }
  const Mouse& mouse() const { return mouse_; }

  // For hosts. A press of a finger that is down, and anything else of one that isn't, is ignored.
  void Press(int finger, Vector2 position) { Report(finger, TouchPhase::Began, position); }
  void Move(int finger, Vector2 position) { Report(finger, TouchPhase::Moved, position); }
  void Release(int finger, Vector2 position) { Report(finger, TouchPhase::Ended, position); }
  /// The system took the touch away.
  void Cancel(int finger, Vector2 position) { Report(finger, TouchPhase::Cancelled, position); }
  /// Lifts every finger where it is, for when their real releases will go to someone else.
  void ReleaseAll();
  /// Some reports have yet to reach the game.
  bool pending() const { return !reports_.empty(); }

  /// For the engine: turns the waiting reports into this frame's touches.
  void BeginFrame();

 private:
  void Report(int finger, TouchPhase phase, Vector2 position);
  /// False when the report has to wait for the next frame.
  bool Apply(const Touch& report);
  void FollowWithMouse();

  std::deque<Touch> reports_;
  std::vector<Touch> down_;  ///< The fingers that are down once every report is applied.
  std::vector<Touch> touches_;
  Mouse mouse_;
};

}  // namespace engine
