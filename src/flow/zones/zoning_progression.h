#pragma once

#include <vector>

#include "flow/plix_behavior.h"

namespace engine {
class Label;
class Rect;
}  // namespace engine

namespace vaultrix {

/// The menu's strip of level numbers, which lights up as far as the current level. Each label below
/// it stands for one level. The nearest image and outline at or above a label are its background
/// and its outline; the image on its grandparent is its shadow.
class ZoningProgression final : public PlixBehavior {
 public:
  static void Describe(engine::Type<ZoningProgression>& type);

  float startDelay = 0.2f;  ///< Seconds before the first label changes.
  float delay = 0.2f;       ///< Seconds from one label to the next.
  float animationDuration = 0.5f;
  Ref<engine::Rect> fillRect;  ///< Grows to the anchored x of the current level's background.
  Color backgroundLevelNotCompleted, shadowLevelNotCompleted, outlineLevelNotCompleted;
  Color backgroundCurrentLevel, shadowCurrentLevel, outlineCurrentLevel;
  Color backgroundLevelCompleted, shadowLevelCompleted, outlineLevelCompleted;

 private:
  struct Colors {
    Color background, shadow, outline;
  };

  void OnCreate() override;

  void UpdateStrip();
  /// The colours of the level that is that many after the current one.
  Colors ColorsOf(int levelsAhead) const;
  void AnimateLabel(const engine::Label& label, int levelsAhead, float wait) const;
  void AnimateFill(int currentIndex) const;

  std::vector<Ref<engine::Label>> _texts;
};

}  // namespace vaultrix
