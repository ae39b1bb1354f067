#include "engine/tween/tween.h"

#include "engine/tween/running_tween.h"
#include "engine/tween/sequence_motion.h"

namespace engine {

Tween::Tween(RunningTween& running) : running_(running) {}

RunningTween* Tween::running() const {
  auto* tween = static_cast<RunningTween*>(running_.get());
  return tween != nullptr && tween->alive() ? tween : nullptr;
}

template <class Change>
Tween Tween::With(Change change) const {
  if (RunningTween* tween = running()) change(*tween);
  return *this;
}

Tween Tween::Ease(Easing easing, float overshoot) const {
  return With([&](RunningTween& tween) {
    tween.play.easing = easing;
    tween.play.overshoot = overshoot;
  });
}

Tween Tween::Delay(float seconds) const {
  return With([&](RunningTween& tween) { tween.play.delay = std::max(0.0f, seconds); });
}

Tween Tween::Id(std::string id) const {
  return With([&](RunningTween& tween) { tween.id = std::move(id); });
}

Tween Tween::Unscaled(bool unscaled) const {
  return With([&](RunningTween& tween) { tween.unscaled = unscaled; });
}

Tween Tween::Relative(bool relative) const {
  return With([&](RunningTween& tween) { tween.play.relative = relative; });
}

Tween Tween::Loops(int count, LoopMode mode) const {
  return With([&](RunningTween& tween) {
    tween.loopsLeft = count < 0 ? kForever : std::max(0, count - 1);
    tween.loopMode = mode;
  });
}

Tween Tween::Phase(TweenPhase phase) const {
  return With([&](RunningTween& tween) { tween.phase = phase; });
}

Tween Tween::OwnedBy(const Referable& owner) const {
  return With([&](RunningTween& tween) { tween.owner = owner; });
}

Tween Tween::OnStart(std::function<void()> action) const {
  return With([&](RunningTween& tween) { tween.onStart = std::move(action); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
  return With([&](RunningTween& tween) { tween.onComplete = std::move(action); });
}

void Tween::Stop() const {
  if (RunningTween* tween = running()) tween->Stop();
}

void Tween::Complete() const {
  if (RunningTween* tween = running()) tween->Complete();
}

void Tween::Undo() const {
  if (RunningTween* tween = running()) tween->Undo();
}

Sequence Sequence::Append(Tween step) const {
  RunningTween* sequence = running();
  RunningTween* added = step.running();
  if (sequence != nullptr && added != nullptr) {
    auto& steps = static_cast<SequenceMotion&>(*sequence->play.motion);
    sequence->play.duration = steps.Append(std::move(added->play));
  }
  step.Stop();
  return *this;
}

}  // namespace engine
