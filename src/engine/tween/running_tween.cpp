#include "engine/tween/running_tween.h"

#include <cmath>

#include "engine/core/log.h"

namespace engine {
namespace {

/// An endless tween that falls further behind, as when the application slept, skips ahead.
constexpr float kMostLoopsAtOnce = 64;

}  // namespace

template <class Work>
void RunningTween::Guarded(Work work) {
  try {
    work();
  } catch (const std::exception& error) {
    Stop();
    log_.Error(error.what(), {.tag = "Tween", .context = id});
  }
}

void RunningTween::Advance(float seconds) {
  Guarded([&] { Run(seconds); });
}

void RunningTween::Complete() {
  if (loopsLeft == kForever) return Stop();
  Guarded([&] {
    if (!started_ && !Start()) return;
    while (loopsLeft > 0) NextLoop();
    Finish();
  });
}

void RunningTween::Undo() {
  Stop();
  if (started_ && play.motion)
    Guarded([&] { play.motion->Apply(static_cast<float>(-loopsAdded_)); });
}

bool RunningTween::Start() {
  started_ = true;
  if (play.motion) play.motion->Begin(play.relative);
  if (onStart) onStart();
  return alive();
}

void RunningTween::Run(float seconds) {
  elapsed_ += seconds;
  if (!started_) {
    if (elapsed_ < play.delay) return;
    elapsed_ -= play.delay;
    if (!Start()) return;
  }
  if (loopsLeft == kForever) {
    if (play.duration <= 0) return Show(1);
    const float limit = play.duration * kMostLoopsAtOnce;
    if (elapsed_ > limit) elapsed_ = std::fmod(elapsed_, limit);
  }
  while (elapsed_ >= play.duration) {
    if (loopsLeft == 0) return Finish();
    elapsed_ -= play.duration;
    NextLoop();
  }
  Show(elapsed_ / play.duration);
}

void RunningTween::NextLoop() {
  if (loopsLeft != kForever) --loopsLeft;
  Show(1);
  switch (loopMode) {
    case LoopMode::Restart:
      Show(0);
      break;
    case LoopMode::Yoyo:
      backwards_ = !backwards_;
      break;
    case LoopMode::Incremental:
      if (play.motion) play.motion->Continue();
      ++loopsAdded_;
      break;
  }
}

void RunningTween::Finish() {
  Stop();
  Show(1);
  if (onComplete) onComplete();
}

}  // namespace engine
