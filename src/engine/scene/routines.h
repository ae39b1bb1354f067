#pragma once

#include <memory>
#include <vector>

#include "engine/scene/routine.h"

namespace engine {

class Component;
class Time;

/// The points of a frame at which routines go on.
enum class RoutinePhase { AfterSceneChange, Frame, EndOfFrame };

/// A started routine, with the routines that it is waiting for.
class RunningRoutine final : public Referable {
 public:
  RunningRoutine(Component& owner, Routine routine, const Time& time);

  bool ended() const { return ended_; }
  /// Goes on if what it waits for has come about by this phase.
  void Poll(RoutinePhase phase);
  /// Runs it up to its next wait.
  void Resume();
  void Stop();
  void StopIfOwnerIsInactive();

 private:
  friend class Routine::promise_type;

  void BeginWait(Wait wait);
  void Push(Routine routine);
  bool IsOrphaned() const;
  bool IsDue(RoutinePhase phase) const;
  /// Throws what escapes from the outermost routine.
  void RunToNextWait();

  Ref<Component> owner_;
  const Time& time_;
  std::vector<Routine> stack_;  ///< The outermost first; only the last one runs.
  Wait wait_;
  double waitEnd_ = 0;  ///< A time or a frame number, by the kind of wait.
  bool executing_ = false;
  bool ended_ = false;
};

/// Every started routine. They go on in the order in which they were started.
class Routines {
 public:
  explicit Routines(const Time& time) : time_(time) {}

  RoutineHandle Start(Component& owner, Routine routine);
  /// A routine started during this call is left for the next one.
  void Run(RoutinePhase phase);
  /// Ends the routines of objects that are no longer active.
  void StopInactive();
  int count() const;

 private:
  const Time& time_;
  std::vector<std::unique_ptr<RunningRoutine>> routines_;
};

}  // namespace engine
