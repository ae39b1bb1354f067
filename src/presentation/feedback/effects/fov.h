#pragma once

#include "presentation/feedback/effects/pulse_data.h"

namespace engine {
class Camera;
}

namespace vaultrix {

/// A pulse of the main camera's field of view.
class FOVData final : public PulseData {
 public:
  static void Describe(engine::Type<FOVData>& type);

  void Execute(GameData& gameData) override;

  bool timeScaleIndependant = true;
  bool resetFOV = false;    ///< Goes back to the stored field of view, and stays.
  bool isRelative = false;  ///< Adds `relativeFOV` instead of going to `FOV`.
  float FOV = 60;           ///< Degrees, 1..179.
  float relativeFOV = 10;   ///< Degrees, -90..90.
};

/// Plays field-of-view pulses. One that cuts another short starts from the stored value again, so
/// that they never add up.
class FOVManager final : public FeedbackManager {
 public:
  void Execute(FeedbackData& data) override;

 private:
  void OnCreate() override;

  void RunPhase(PulseData::Phase phase, float degrees, bool relative, bool unscaled);

  Ref<engine::Camera> _camera;
  float _initialFOV = 0;  ///< What returns and resets go back to.
};

}  // namespace vaultrix
