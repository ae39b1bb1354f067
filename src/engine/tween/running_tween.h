#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/tween/motion.h"
#include "engine/tween/tween.h"

namespace engine {

class Log;

/// One pass through a motion: all that a step of a sequence keeps of its tween.
struct MotionPlay {
  /// Shows the motion `fraction` (0..1) of the way through its time.
  void ShowAt(float fraction) const {
    if (motion) motion->Apply(Ease(easing, fraction, overshoot));
  }

  std::unique_ptr<Motion> motion;  ///< Null for a delayed call.
  Ref<const Referable> target;
  float duration = 0;
  float delay = 0;
  float overshoot = kDefaultOvershoot;
  Easing easing = kDefaultEasing;
  bool relative = false;
};

/// A tween's settings and clock. An exception out of its motion or callbacks is logged and ends it.
class RunningTween final : public Referable {
 public:
  explicit RunningTween(const Log& log) : log_(log) {}

  bool alive() const { return !ended_ && play.target && owner; }

  void Advance(float seconds);
  void Complete();
  void Undo();
  void Stop() { ended_ = true; }

  MotionPlay play;
  Ref<const Referable> owner;
  int loopsLeft = 0;  ///< After the present one, or `kForever`.
  LoopMode loopMode = LoopMode::Restart;
  TweenPhase phase = TweenPhase::Frame;
  bool unscaled = false;
  std::string id;
  std::function<void()> onStart;
  std::function<void()> onComplete;

 private:
  template <class Work>
  void Guarded(Work work);
  /// False when the start callback ended the tween.
  bool Start();
  void Run(float seconds);
  void Show(float fraction) const { play.ShowAt(backwards_ ? 1 - fraction : fraction); }
  void NextLoop();
  void Finish();

  const Log& log_;
  float elapsed_ = 0;   ///< In the delay until it has started, then in the present loop.
  int loopsAdded_ = 0;  ///< The incremental loops before the present one.
  bool started_ = false;
  bool backwards_ = false;
  bool ended_ = false;
};

}  // namespace engine
