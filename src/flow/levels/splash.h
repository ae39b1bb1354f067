#pragma once

#include "engine/tween/tween.h"
#include "flow/plix_behavior.h"

namespace engine {
class CanvasGroup;
class Image;
}  // namespace engine

namespace vaultrix {

/// Runs the start-up scene: a progress bar while the main scene and the first level load, then a
/// fade and `onGameStart`. Its object also has the canvas group that fades.
class Splash final : public PlixBehavior {
 public:
  static void Describe(engine::Type<Splash>& type);

  Ref<engine::Image> progressBar;
  Ref<engine::Image> progressBackground;  ///< As large as the full bar.

 private:
  void OnFirstFrame() override;

  Routine Load();
  Routine LoadMainScene();
  Routine FollowLevelLoad();
  /// Grows the bar to `progress`, 0..1, over `duration` seconds.
  void UpdateBar(float progress, float duration);

  float _minimumWidth = 5;
  float _loadingProgress = 0;
  Ref<engine::CanvasGroup> _canvasGroup;
  engine::Tween barTween_;
};

}  // namespace vaultrix
