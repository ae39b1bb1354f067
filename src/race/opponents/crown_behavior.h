#pragma once

#include "flow/plix_behavior.h"

namespace vaultrix {

/// The crown on the head of whoever leads the race; it flies over when the lead changes. It lives
/// in the main scene and must be active when that is created, since it hides itself between races.
class CrownBehavior final : public PlixBehavior {
 public:
  static void Describe(engine::Type<CrownBehavior>& type);

  float fixSmoothTime = 0.02f;  ///< Seconds that it lags behind a head it has reached.
  float moveSmoothTime = 0.5f;  ///< Seconds that it takes to a new head.
  Vector3 headPositionOffset{0, 0.2f, -0.05f};
  float distanceThreshold = 0.2f;  ///< This near, it has reached the head.

 private:
  void OnCreate() override;
  void OnFrame() override;

  void OnMainMenu();
  void OnLevelStart();
  /// Null unless there are two runners.
  Ref<Transform> LeaderHead() const;

  Vector3 _velocity{0};
  bool _hasReached = false;
  Ref<Transform> _head;  ///< Followed in the last frame.
};

}  // namespace vaultrix
