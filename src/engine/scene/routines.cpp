/*
 * Runs coroutines for components. Each `RunningRoutine` holds a stack of them, the innermost on
 * top, and one wait that belongs to that top. `co_await` stores a wait or pushes an inner routine,
 * and `Poll` resumes the top when the wait is due in the current phase. Errors pass down the stack
 * to the routine that waits, and out of the last one into the log.
 */
#include "engine/scene/routines.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

/// Rounding must not make a wait of a whole number of frames last one frame more.
constexpr double kTimeSlack = 1e-6;

}  // namespace

void Routine::promise_type::Awaiter::await_resume() const {
  // Cleared as it is thrown, or the next `co_await` of this routine would throw it again.
  if (promise.error_) std::rethrow_exception(std::exchange(promise.error_, nullptr));
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(const Wait& wait) {
  running_->BeginWait(wait);
  return {*this, false};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Finished finished) {
  // A weak reference, because the operation may be gone before the wait is tested. That counts as
  // done.
  const Ref<const SceneOperation> operation(finished.operation);
  running_->BeginWait(
      {Wait::Kind::SceneChange, 0, [operation] { return !operation || operation->done(); }});
  return {*this, operation->done()};
}

Routine::promise_type::Awaiter Routine::promise_type::await_transform(Routine&& inner) {
  // The inner routine isn't run here. `RunToNextWait` finds it on top of the stack and resumes it
  // at once.
  running_->Push(std::move(inner));
  return {*this, false};
}

void RoutineHandle::Stop() const {
  if (routine_) static_cast<RunningRoutine&>(*routine_).Stop();
}

RunningRoutine::RunningRoutine(Component& owner, Routine routine, const Time& time)
    : owner_(owner), time_(time) {
  Push(std::move(routine));
}

void RunningRoutine::Push(Routine routine) {
  // Must be set before the first resume, since every `co_await` goes through it. Routines start
  // suspended, so nothing has run yet.
  routine.frame_.promise().running_ = this;
  stack_.push_back(std::move(routine));
}

void RunningRoutine::BeginWait(Wait wait) {
  wait_ = std::move(wait);
  if (wait_.kind == Wait::Kind::NextFrame) {
    waitEnd_ = static_cast<double>(time_.frame() + 1);
  } else {
    const double now = wait_.kind == Wait::Kind::ScaledTime ? time_.scaled() : time_.unscaled();
    // Asked for at 2 s, a wait of 0.5 s is due from 2.499999 s on.
    waitEnd_ = now + wait_.seconds - kTimeSlack;
  }
}

bool RunningRoutine::IsOrphaned() const {
  // Looks at the whole stack, because an outer routine may belong to another object than the inner
  // one.
  return !owner_ || std::any_of(stack_.begin(), stack_.end(), [](const Routine& routine) {
    const Routine::promise_type& promise = routine.frame_.promise();
    return promise.hasSelf_ && !promise.self_;
  });
}

bool RunningRoutine::IsDue(RoutinePhase phase) const {
  const bool inFrame = phase == RoutinePhase::Frame;
  switch (wait_.kind) {
    case Wait::Kind::ScaledTime:
      return inFrame && time_.scaled() >= waitEnd_;
    case Wait::Kind::UnscaledTime:
      return inFrame && time_.unscaled() >= waitEnd_;
    case Wait::Kind::NextFrame:
      return inFrame && static_cast<double>(time_.frame()) >= waitEnd_;
    case Wait::Kind::Condition:
      return inFrame && wait_.condition();
    case Wait::Kind::SceneChange:
      return phase == RoutinePhase::AfterSceneChange && wait_.condition();
    case Wait::Kind::EndOfFrame:
      return phase == RoutinePhase::EndOfFrame;
  }
  return false;
}

void RunningRoutine::Poll(RoutinePhase phase) {
  if (ended_) return;
  if (IsOrphaned()) return Stop();
  try {
    if (IsDue(phase)) Resume();
  } catch (const std::exception& error) {
    // `Resume` logs the routine's own exceptions, so this one comes from a wait's condition.
    owner_->LogError(error.what());
    Stop();
  }
}

void RunningRoutine::Resume() {
  // While this is set, `Stop` leaves the stack alone: destroying a coroutine that is running is
  // undefined behaviour. The `Stop` below clears it afterwards.
  executing_ = true;
  try {
    RunToNextWait();
  } catch (const std::exception& error) {
    // The routine may have destroyed its own owner.
    if (owner_) owner_->LogError(error.what());
  }
  executing_ = false;
  if (ended_ || stack_.empty()) Stop();
}

void RunningRoutine::RunToNextWait() {
  while (!ended_ && !stack_.empty()) {
    const Routine::Frame frame = stack_.back().frame_;
    frame.resume();
    if (frame.done()) {
      // Copied before the pop, which destroys the promise that holds it.
      const std::exception_ptr error = frame.promise().error_;
      stack_.pop_back();
      if (!stack_.empty()) {
        // The waiting routine throws this from its `co_await` when the loop resumes it. Null means
        // that the inner one ended well.
        stack_.back().frame_.promise().error_ = error;
      } else if (error) {
        std::rethrow_exception(error);
      }
    } else if (stack_.back().frame_ == frame) {
      return;
    }
  }
}

// Empties the handles at once. The stack is taken down from the innermost routine outwards, as
// inner ones may refer to what outer ones hold.
void RunningRoutine::Stop() {
  ended_ = true;
  Expire();
  while (!executing_ && !stack_.empty()) stack_.pop_back();
}

void RunningRoutine::StopIfOwnerIsInactive() {
  if (!owner_ || !owner_->object().activeInScene()) Stop();
}

RoutineHandle Routines::Start(Component& owner, Routine routine) {
  if (!owner.object().activeInScene()) return {};
  // Held by pointer, because promises keep the address of their `RunningRoutine` while the list
  // grows, even during the `Resume` below.
  routines_.push_back(std::make_unique<RunningRoutine>(owner, std::move(routine), time_));
  RunningRoutine& running = *routines_.back();
  running.Resume();
  return RoutineHandle(running);
}

void Routines::Run(RoutinePhase phase) {
  // Routines started during the loop have already run to their first wait and are left for a later
  // call. Indices stay valid when such a start makes the list reallocate.
  const size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) routines_[i]->Poll(phase);
  std::erase_if(routines_, [](const auto& routine) { return routine->ended(); });
}

void Routines::StopInactive() {
  for (const auto& routine : routines_) routine->StopIfOwnerIsInactive();
}

int Routines::count() const {
  // Ended routines stay in the list until the next `Run`, so they are left out here.
  return static_cast<int>(std::count_if(routines_.begin(), routines_.end(),
                                        [](const auto& routine) { return !routine->ended(); }));
}

}  // namespace engine
