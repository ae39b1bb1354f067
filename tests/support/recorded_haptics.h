#pragma once

#include <vector>

#include "engine/services/haptics.h"

namespace tests {

/// Notes what a motor would be asked to do. Put one in `EngineOptions::haptics`.
struct RecordedHaptics final : engine::Haptics {
  void Play(engine::HapticKind kind) override { played.push_back(kind); }
  void StartContinuous(const engine::ContinuousHaptic& haptic) override {
    started.push_back(haptic);
  }
  void StopContinuous() override { ++stops; }

  std::vector<engine::HapticKind> played;
  std::vector<engine::ContinuousHaptic> started;
  int stops = 0;
};

}  // namespace tests
