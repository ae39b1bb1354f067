#pragma once

#include <array>
#include <string>

#include "engine/ui/controls.h"
#include "engine/ui/graphics.h"
#include "engine/ui/rect.h"
#include "flow/plix_behavior.h"

namespace vaultrix {

/// Shows the level number on the label of its object.
class LevelNumber final : public PlixBehavior {
 public:
  /// The number goes up at the finish line already, which `OnLevelStart` doesn't show.
  enum class UpdateType { Always, OnLevelStart };
  friend constexpr auto MemberNames(UpdateType) { return std::array{"Always", "OnLevelStart"}; }

  static void Describe(engine::Type<LevelNumber>& type);

  UpdateType updateType = UpdateType::OnLevelStart;
  std::string prefix = "Level ";
  std::string suffix;

 private:
  void OnCreate() override;

  void UpdateText();

  Ref<engine::Label> _text;
};

/// Shows how far the runners have come, on the slider of its object.
class LevelProgression final : public PlixBehavior {
 public:
  static void Describe(engine::Type<LevelProgression>& type);

  Ref<engine::Rect> botHandle;  ///< Optional: the opponent's mark, anchored at the bar's left.

 private:
  void OnCreate() override;

  void UpdateSlider();
  void UpdateBotSlider();

  Ref<engine::Slider> _slider;
  Ref<engine::Rect> _rect;
};

}  // namespace vaultrix
