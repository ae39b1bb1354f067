#pragma once

#include <vector>

#include "presentation/feedback/feedback_data.h"
#include "presentation/feedback/feedback_type.h"

namespace vaultrix {

/// How the view shakes.
struct ShakeSettings {
  static void Describe(engine::Type<ShakeSettings>& type);

  float duration = 0.5f;      ///< Real seconds.
  Vector3 strength{1, 1, 0};  ///< The extent on each axis.
  int vibrato = 10;           ///< Jolts a second.
  float randomness = 90;      ///< Degrees by which each jolt may turn from the last.
};

class ScreenshakeData final : public FeedbackData, public ShakeSettings {
 public:
  static void Describe(engine::Type<ScreenshakeData>& type) { type.Base<ShakeSettings>(); }

  void Execute(GameData& gameData) override;
};

/// Shakes the main camera's parent, which rests at its local zero. A new shake replaces the last.
class ScreenshakeManager final : public FeedbackManager {
 public:
  struct Screenshake : ShakeSettings {
    static void Describe(engine::Type<Screenshake>& type);

    FeedbackType screenshakeType = FeedbackType::Bounce;
  };

  static void Describe(engine::Type<ScreenshakeManager>& type);

  /// Shakes whatever `screenshakeDisabled` says.
  void Execute(FeedbackData& data) override;
  /// Plays the first of `screenshakes` for that type, unless `screenshakeDisabled` is set.
  void Shake(FeedbackType type);
  /// The same along `direction`, as far as the record's `strength.x`.
  void Shake(FeedbackType type, Vector3 direction);
  /// Eases back to rest, since a shake that replaced another ends where it took over.
  void ResetScreenshake();

  std::vector<Screenshake> screenshakes;

 private:
  void OnCreate() override;

  /// Null when there is none or shakes are disabled.
  const Screenshake* AllowedShake(FeedbackType type);
  void Play(const ShakeSettings& shake, Vector3 strength);

  Vector3 _initialPosition{0};
  Ref<Transform> _target;
};

}  // namespace vaultrix
