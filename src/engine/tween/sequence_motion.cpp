#include "engine/tween/sequence_motion.h"

namespace engine {

float SequenceMotion::Append(MotionPlay play) {
  const float start = length_ + play.delay;
  length_ = start + play.duration;
  steps_.push_back({std::move(play), start});
  return length_;
}

void SequenceMotion::Continue() {
  for (Step& step : steps_) step.state = State::ToContinue;
  reached_ = 0;
}

void SequenceMotion::Apply(float progress) {
  const float time = progress * length_;
  while (reached_ > 0 && (progress <= 0 || steps_[reached_ - 1].start > time)) {
    steps_[--reached_].ShowAt(0);
  }
  if (progress <= 0) return;

  for (; reached_ < steps_.size() && steps_[reached_].start <= time; ++reached_) {
    if (reached_ > 0) steps_[reached_ - 1].ShowAt(1);
  }
  if (reached_ == 0) return;
  Step& step = steps_[reached_ - 1];
  const bool over = time >= step.start + step.play.duration;
  step.ShowAt(over ? 1 : (time - step.start) / step.play.duration);
}

void SequenceMotion::Step::ShowAt(float fraction) {
  if (!play.target || !play.motion) return;
  if (state == State::New) play.motion->Begin(play.relative);
  if (state == State::ToContinue) play.motion->Continue();
  state = State::Begun;
  play.ShowAt(fraction);
}

}  // namespace engine
