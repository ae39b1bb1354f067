/*
 * Owns the tweens and advances them phase by phase. New ones are appended to tweens_ through Add,
 * Update moves those of its phase on, and Stop and Complete end those that match an id or a
 * target. An ended tween is skipped by later visits but stays in the list until the late phase, so
 * a callback may end tweens, even its own, while a visit is under way.
 */
#include "engine/tween/tweens.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/tween/running_tween.h"
#include "engine/tween/sequence_motion.h"

namespace engine {
namespace {

bool Matches(const RunningTween& tween, std::string_view id) {
  // An empty id matches nothing, so stopping "" leaves tweens with an empty id alone.
  return !id.empty() && tween.id == id;
}

bool Matches(const RunningTween& tween, const Referable& target) {
  return tween.play.target.get() == &target;
}

}  // namespace

Tweens::Tweens(const Time& time, const Log& log, Random& effectsRandom)
    : time_(time), log_(log), effectsRandom_(effectsRandom) {}
Tweens::~Tweens() = default;

RunningTween& Tweens::Add(const Referable& target, float seconds, std::unique_ptr<Motion> motion) {
  // Each tween has its own allocation, so this reference stays valid when a callback adds tweens
  // and the vector grows.
  RunningTween& tween = *tweens_.emplace_back(std::make_unique<RunningTween>(log_));
  tween.play.motion = std::move(motion);
  tween.play.target = target;
  // A negative or not-a-number duration becomes 0.
  tween.play.duration = std::max(0.0f, seconds);
  tween.owner = target;
  return tween;
}

Tween Tweens::After(const Referable& owner, float seconds, std::function<void()> action) {
  // Without a motion nothing changes; the duration serves as the wait before the completion
  // callback.
  return Play(owner, seconds, nullptr).OnComplete(std::move(action));
}

Sequence Tweens::MakeSequence(const Referable& target) {
  const Sequence sequence(Add(target, 0, std::make_unique<SequenceMotion>()));
  // Keeps the default ease-out from bending the time of the sequence as a whole.
  sequence.Ease(Easing::Linear);
  return sequence;
}

template <class Visitor>
void Tweens::ForEach(Visitor visit) {
  // The end is fixed beforehand and the access is by index, because `visit` may append. With three
  // tweens and one added on the way, only the first three are visited, and a reallocation does no
  // harm.
  for (size_t i = 0, end = tweens_.size(); i < end; ++i) {
    if (tweens_[i]->alive()) visit(*tweens_[i]);
  }
}

template <class Key>
void Tweens::StopAll(const Key& key) {
  ForEach([&](RunningTween& tween) {
    if (Matches(tween, key)) tween.Stop();
  });
}

template <class Key>
void Tweens::CompleteAll(const Key& key) {
  ForEach([&](RunningTween& tween) {
    if (Matches(tween, key)) tween.Complete();
  });
  StopAll(key);
}

void Tweens::Stop(std::string_view id) { StopAll(id); }
void Tweens::Stop(const Referable& target) { StopAll(target); }
void Tweens::Complete(std::string_view id) { CompleteAll(id); }
void Tweens::Complete(const Referable& target) { CompleteAll(target); }

bool Tweens::IsRunning(std::string_view id) const {
  return std::any_of(tweens_.begin(), tweens_.end(),
                     [&](const auto& tween) { return tween->alive() && Matches(*tween, id); });
}

int Tweens::count() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                        [](const auto& tween) { return tween->alive(); }));
}

void Tweens::Reserve(int tweens, int sequences) {
  tweens_.reserve(static_cast<size_t>(std::max(0, tweens + sequences)));
}

void Tweens::Update(TweenPhase phase) {
  if (phase == TweenPhase::Fixed) {
    const float scale = time_.timeScale();
    // Unscaled time undoes the scale: a step of 0.02 at half speed stands for 0.04 real seconds.
    // At a scale of 0 it is 0, which also avoids the division.
    Advance(phase, time_.fixedStep(), scale > 0 ? time_.fixedStep() / scale : 0);
  } else {
    Advance(phase, time_.delta(), time_.unscaledDelta());
  }
  if (phase == TweenPhase::Late) {
    // Removes ended tweens of all phases, manual ones included, and keeps the others in order.
    std::erase_if(tweens_, [](const auto& tween) { return !tween->alive(); });
  }
}

void Tweens::Advance(TweenPhase phase, float scaled, float unscaled) {
  ForEach([&](RunningTween& tween) {
    if (tween.phase == phase) tween.Advance(tween.unscaled ? unscaled : scaled);
  });
}

}  // namespace engine
