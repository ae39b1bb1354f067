#pragma once

#include <vector>

#include "engine/tween/running_tween.h"

namespace engine {

/// Steps laid end to end. Each reads its start value when it is first reached, and none is skipped
/// however far one frame goes.
class SequenceMotion final : public Motion {
 public:
  /// Returns the new length in seconds.
  float Append(MotionPlay play);

  void Begin(bool /*relative*/) override {}
  void Continue() override;
  void Apply(float progress) override;

 private:
  enum class State { New, Begun, ToContinue };

  struct Step {
    void ShowAt(float fraction);

    MotionPlay play;
    float start = 0;  ///< Seconds into the sequence, after its delay.
    State state = State::New;
  };

  std::vector<Step> steps_;
  size_t reached_ = 0;  ///< How many steps had started at the time last shown.
  float length_ = 0;
};

}  // namespace engine
