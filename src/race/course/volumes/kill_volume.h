#pragma once

#include "flow/plix_behavior.h"

namespace vaultrix {

/// A trigger below the course that kills the player's runner, once.
class KillVolume final : public PlixBehavior {
 public:
  static void Describe(engine::Type<KillVolume>& type);

  /// Moves it to (0, −15, 0) at its first frame; it must cover the whole course from there.
  bool QucikFixKillVolumeToHigh = true;

 private:
  void OnFirstFrame() override;
  void OnTrigger(engine::Collider& other) override;

  bool _init = false;  ///< It has fired.
};

}  // namespace vaultrix
