#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/tween/easing.h"

namespace engine {

class RunningTween;

/// How a tween goes on after a loop.
enum class LoopMode {
  Restart,      ///< From the start again.
  Yoyo,         ///< Backwards, then forwards again.
  Incremental,  ///< With the same change, from where the last loop ended.
};
constexpr auto MemberNames(LoopMode) { return std::array{"Restart", "Yoyo", "Incremental"}; }

/// When in the frame a tween advances.
enum class TweenPhase {
  Frame,   ///< After the frame calls and routines.
  Late,    ///< After the other tweens.
  Fixed,   ///< At every physics step.
  Manual,  ///< Only in `Tweens::AdvanceManual`.
};
constexpr auto MemberNames(TweenPhase) { return std::array{"Frame", "Late", "Fixed", "Manual"}; }

/// The loop count of a tween that never ends.
inline constexpr int kForever = -1;

/// A handle to a tween, which runs whether or not the handle is kept. Once the tween has ended the
/// handle is empty and its operations do nothing. Chain the settings where the tween is made:
///
///     tweens.Move(transform(), goal, 0.5f).Ease(Easing::OutCirc).Delay(1).Unscaled();
class Tween {
 public:
  Tween() = default;

  explicit operator bool() const { return running() != nullptr; }

  Tween Ease(Easing easing, float overshoot = kDefaultOvershoot) const;
  /// Seconds before it starts, and reads its start value. Loops don't wait again.
  Tween Delay(float seconds) const;
  /// A name by which it and the others of that name can be tested for, stopped and completed.
  Tween Id(std::string id) const;
  /// Its delay and length ignore the time scale.
  Tween Unscaled(bool unscaled = true) const;
  /// Its end value is added to the value found at its start.
  Tween Relative(bool relative = true) const;
  /// Plays `count` times in all, or `kForever`.
  Tween Loops(int count, LoopMode mode = LoopMode::Restart) const;
  Tween Phase(TweenPhase phase) const;
  /// It ends with `owner` as well as with its target. Name whatever its callbacks use, unless that
  /// lasts as long as the target anyway.
  Tween OwnedBy(const Referable& owner) const;

  // Callbacks may start, stop and complete any tween.
  /// Called once the delay is over.
  Tween OnStart(std::function<void()> action) const;
  /// Called after the end value is set, when the tween no longer counts as running.
  Tween OnComplete(std::function<void()> action) const;

  /// Ends it where it is.
  void Stop() const;
  /// Brings it to its end now, callbacks included. An endless one stops where it is.
  void Complete() const;
  /// Ends it, putting back the value that it started from.
  void Undo() const;

 protected:
  friend class Sequence;
  friend class Tweens;

  explicit Tween(RunningTween& running);
  RunningTween* running() const;

 private:
  template <class Change>
  Tween With(Change change) const;

  Ref<Referable> running_;
};

/// A tween that plays others one after the other.
class Sequence : public Tween {
 public:
  Sequence() = default;

  /// Takes over a tween that was just made, as the last step. The step keeps its target, length,
  /// delay, easing and relative mode; all else is the sequence's.
  Sequence Append(Tween step) const;

 private:
  friend class Tweens;

  explicit Sequence(RunningTween& running) : Tween(running) {}
};

}  // namespace engine
