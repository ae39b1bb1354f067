#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"
#include "engine/tween/motion.h"
#include "engine/tween/tween.h"

namespace engine {

class Log;
class Random;
class Time;
class Transform;

enum class Axis { X, Y, Z };

/// How a punch swings.
struct PunchStyle {
  int vibrato = 10;      ///< Swings a second; a punch has at least two.
  float elasticity = 1;  ///< How far it swings to the other side, 0..1.
};

/// How a shake jumps about.
struct ShakeStyle {
  int vibrato = 10;       ///< Jolts a second; a shake has at least two.
  float randomness = 90;  ///< Degrees by which a jolt may miss the opposite of the last.
};

/// Changes values over time. A tween starts at the next update of its phase, in scaled time, and
/// eases out quadratically unless it is told otherwise (see `Tween`). It ends with its target, but
/// runs on while that is inactive. Tweens advance in the order in which they were made.
class Tweens {
 public:
  /// `effectsRandom` makes the shakes; each must outlive the tweens.
  Tweens(const Time& time, const Log& log, Random& effectsRandom);
  Tweens(const Tweens&) = delete;
  Tweens& operator=(const Tweens&) = delete;
  ~Tweens();

  /// Takes a float, vector, colour or `std::string` from what `get()` gives at the tween's start to
  /// `to`, through `set(value)`. Both are called only while `target` exists, so they may capture it
  /// by reference. A text is written in character by character.
  template <class Getter, class Setter, class T = std::decay_t<std::invoke_result_t<Getter>>>
  Tween Value(const Referable& target, Getter get, Setter set, std::type_identity_t<T> to,
              float seconds) {
    return Play(target, seconds,
                std::make_unique<ValueMotion<T, Getter, Setter>>(std::move(get), std::move(set),
                                                                 std::move(to)));
  }
  /// As `Value`, for a variable that lasts as long as `target`.
  template <class T>
  Tween Variable(const Referable& target, T& variable, std::type_identity_t<T> to, float seconds) {
    return Value(
        target, [&variable] { return variable; }, [&variable](const T& value) { variable = value; },
        std::move(to), seconds);
  }
  /// As `Value`, for a number with a given start.
  template <class Setter>
  Tween Between(const Referable& target, float from, float to, float seconds, Setter set) {
    return Value(
        target, [from] { return from; }, std::move(set), to, seconds);
  }

  // The target of these is the transform. `Local` ones are relative to its parent.
  Tween Move(Transform& transform, Vector3 to, float seconds);
  Tween LocalMove(Transform& transform, Vector3 to, float seconds);
  /// These leave the other two axes to whoever else writes them.
  Tween Move(Transform& transform, Axis axis, float to, float seconds);
  Tween LocalMove(Transform& transform, Axis axis, float to, float seconds);

  /// To those Euler angles, the shortest way.
  Tween LocalRotate(Transform& transform, Vector3 degrees, float seconds);
  /// Counts each Euler angle from its present value (0..360) to the given one, whole turns
  /// included.
  Tween Turn(Transform& transform, Vector3 degrees, float seconds);
  Tween LocalTurn(Transform& transform, Vector3 degrees, float seconds);
  /// By that many degrees about an axis of the world, whole turns included.
  Tween Spin(Transform& transform, Vector3 axis, float degrees, float seconds);

  Tween Scale(Transform& transform, Vector3 to, float seconds);
  /// Sets the scale to `from` now, and tweens it back to what it was.
  Tween ScaleFrom(Transform& transform, Vector3 from, float seconds);

  /// Kicks the scale out by `amount` and lets it swing back to where it was.
  Tween PunchScale(Transform& transform, Vector3 amount, float seconds, PunchStyle style = {});
  /// Jolts the local position by up to `strength` on each axis, fading out to where it was.
  Tween ShakePosition(Transform& transform, Vector3 strength, float seconds, ShakeStyle style = {});

  /// Runs `action` after `seconds`, unless `owner` is gone. The owner counts as its target.
  Tween After(const Referable& owner, float seconds, std::function<void()> action);
  /// An empty sequence, to be filled at once.
  Sequence MakeSequence(const Referable& target);

  bool IsRunning(std::string_view id) const;
  /// These end the tweens where they are.
  void Stop(std::string_view id);
  void Stop(const Referable& target);
  /// These bring each tween to its end, callbacks included, and then stop those of the same id or
  /// target that the callbacks started. An endless tween stops where it is.
  void Complete(std::string_view id);
  void Complete(const Referable& target);

  /// Advances the tweens of `TweenPhase::Manual`.
  void AdvanceManual(float seconds) { Advance(TweenPhase::Manual, seconds, seconds); }

  /// Makes room ahead of time. It is no limit.
  void Reserve(int tweens, int sequences);
  /// Tweens, sequences and delayed calls that have yet to end.
  int count() const;

 private:
  friend class Engine;

  /// For the frame loop: advances the tweens of `phase` by the frame, or by one physics step.
  void Update(TweenPhase phase);
  void Advance(TweenPhase phase, float scaled, float unscaled);

  RunningTween& Add(const Referable& target, float seconds, std::unique_ptr<Motion> motion);
  Tween Play(const Referable& target, float seconds, std::unique_ptr<Motion> motion) {
    return Tween(Add(target, seconds, std::move(motion)));
  }
  /// Visits the live tweens that exist now; `visit` may add more.
  template <class Visitor>
  void ForEach(Visitor visit);
  template <class Key>
  void StopAll(const Key& key);
  template <class Key>
  void CompleteAll(const Key& key);

  const Time& time_;
  const Log& log_;
  Random& effectsRandom_;
  /// Ended ones stay until the frame's last update, when none of their code can be running.
  std::vector<std::unique_ptr<RunningTween>> tweens_;
};

}  // namespace engine
