#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/core/ref.h"

namespace engine {

class RunningRoutine;
class SceneOperation;

/// What a routine waits for with `co_await`. Made by the functions below; it always lets go of the
/// current call, even when there is nothing left to wait for.
struct Wait {
  enum class Kind { ScaledTime, UnscaledTime, NextFrame, EndOfFrame, Condition, SceneChange };

  Kind kind = Kind::NextFrame;
  float seconds = 0;
  std::function<bool()> condition;
};

inline Wait Seconds(float seconds) { return {Wait::Kind::ScaledTime, seconds}; }
/// Seconds that ignore the time scale.
inline Wait RealSeconds(float seconds) { return {Wait::Kind::UnscaledTime, seconds}; }
inline Wait NextFrame() { return {Wait::Kind::NextFrame}; }
/// After this frame is drawn; after the next one, when it is asked at a frame's end.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// Waits until `condition` holds; it is tested once a frame. Let the lambda capture only pointers,
/// references and numbers: g++ 12 destroys temporaries inside `co_await` twice.
template <class Condition>
Wait Until(Condition condition) {
  static_assert(std::is_trivially_destructible_v<Condition>);
  return {Wait::Kind::Condition, 0, condition};
}

/// Waits until a scene has loaded or unloaded, and goes on right after that: before the first
/// frame of the objects that came with it. Goes on at once if it is done already.
struct Finished {
  explicit Finished(const SceneOperation& awaited) : operation(awaited) {}
  const SceneOperation& operation;
};

/// Work that goes on over several frames: a coroutine that a component runs with `Start`, or that
/// another routine runs to its end with `co_await`. Take its parameters by value.
class [[nodiscard]] Routine {
 public:
  class promise_type;
  using Frame = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(frame_, other.frame_);
    return *this;
  }
  ~Routine() {
    if (frame_) frame_.destroy();
  }

 private:
  friend class RunningRoutine;
  explicit Routine(Frame frame) : frame_(frame) {}

  Frame frame_;
};

class Routine::promise_type {
 public:
  /// Suspends unless the wait is over, and passes on an exception of the routine waited for.
  struct Awaiter {
    bool await_ready() const { return ready; }
    void await_suspend(std::coroutine_handle<>) const {}
    void await_resume() const;

    promise_type& promise;
    bool ready;
  };

  promise_type() = default;
  /// A routine that is a member function also ends with its object, whoever runs it.
  template <class Self, class... Parameters>
  requires std::is_base_of_v<Referable, std::remove_cvref_t<Self>>
  explicit promise_type(Self& self, Parameters&...)
      : self_(static_cast<const Referable*>(&self)), hasSelf_(true) {}

  Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { error_ = std::current_exception(); }

  Awaiter await_transform(const Wait& wait);
  Awaiter await_transform(Finished finished);
  Awaiter await_transform(Routine&& inner);

 private:
  friend class RunningRoutine;

  RunningRoutine* running_ = nullptr;
  Ref<const Referable> self_;
  bool hasSelf_ = false;
  std::exception_ptr error_;
};

/// A started routine; empty once that has ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(Ref<Referable> routine) : routine_(routine) {}

  explicit operator bool() const { return static_cast<bool>(routine_); }
  /// Ends it where it waits. A routine that stops itself runs on to its next wait.
  void Stop() const;

 private:
  Ref<Referable> routine_;
};

}  // namespace engine
