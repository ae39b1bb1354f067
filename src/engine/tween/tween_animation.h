#pragma once

#include <optional>

#include "engine/content/callbacks.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace engine {

class Tweens;

/// A tween that content sets up. This base holds its timing; a derived class says what changes.
class TweenAnimation : public Component {
 public:
  static void Describe(Type<TweenAnimation>& type);

  /// Starts it; if it is running, from its start again.
  void Play();
  /// If it is running, ends it and puts back the value that it started from.
  void Stop();

  float duration = 1;  ///< Seconds of one loop.
  float delay = 0;     ///< Seconds before the first loop.
  Easing ease = kDefaultEasing;
  int loops = 1;  ///< -1 for ever.
  LoopMode loopMode = LoopMode::Restart;
  bool unscaled = false;  ///< Ignores the time scale.
  bool autoPlay = true;   ///< Plays whenever it is enabled; otherwise it waits for `Play`.
  Callbacks<> onComplete;

 protected:
  /// A tween of `duration` seconds, to which `Play` adds the other settings.
  virtual Tween MakeTween(Tweens& tweens) = 0;

  void OnEnable() override;
  void OnDisable() override { Stop(); }

 private:
  Tween tween_;
};

/// Moves, turns, scales or punches a transform, relative to its parent.
class TransformAnimation final : public TweenAnimation {
 public:
  enum class Kind { Move, Rotate, Scale, Punch };

  static void Describe(Type<TransformAnimation>& type);

  Kind kind = Kind::Move;
  Ref<Transform> target;  ///< Its own when empty.
  /// The position, Euler angles (whole turns count) or scale to reach, or a punch's kick in scale.
  Vector3 to{0};
  std::optional<Vector3> from;  ///< Set at each play, before the delay.
  bool relative = false;        ///< `to` is added to the start value.

 private:
  Tween MakeTween(Tweens& tweens) override;
};

constexpr auto MemberNames(TransformAnimation::Kind) {
  return std::array{"Move", "Rotate", "Scale", "Punch"};
}

}  // namespace engine
