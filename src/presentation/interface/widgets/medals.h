#pragma once

#include "engine/ui/graphics.h"
#include "flow/plix_behavior.h"

namespace vaultrix {

/// The tick that is stamped onto a medal, which is its parent.
class UICheckmark final : public PlixBehavior {
 public:
  static void Describe(engine::Type<UICheckmark>& type);

  void Show();

  Ref<engine::Image> image;  ///< Of its own object.
  float scale = 2;           ///< The size that it comes down from.
  float duration = 0.5f;
  float delay = 0.25f;  ///< Seconds until the medal shakes.
  Vector3 shake{0};
  float shakeDuration = 0.5f;

 private:
  void OnFirstFrame() override;
};

/// The three combos that earn a medal in this level. Its object has a canvas group, which hides it
/// in levels without medals.
class UIMedals final : public PlixBehavior {
 public:
  static void Describe(engine::Type<UIMedals>& type);

  Ref<engine::Label> textBronze;
  Ref<engine::Label> textSilver;
  Ref<engine::Label> textGold;
  Ref<UICheckmark> checkMarkBronze;
  Ref<UICheckmark> checkMarkSilver;
  Ref<UICheckmark> checkMarkGold;

 private:
  void OnFirstFrame() override;

  void ShowThresholds(Vector3 thresholds);
  void Award(int combo);

  bool _hasBronze = false;
  bool _hasSilver = false;
  bool _hasGold = false;
};

}  // namespace vaultrix
