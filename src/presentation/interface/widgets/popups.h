#pragma once

#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphics.h"
#include "flow/plix_behavior.h"

namespace vaultrix {

/// Cheers a combo with its count and a word.
class UICombo final : public PlixBehavior {
 public:
  static void Describe(engine::Type<UICombo>& type);

  std::vector<std::string> congrats;  ///< One is drawn when the jump brought no word of its own.
  Ref<engine::Label> count;
  Ref<engine::Label> text;
  Ref<engine::CanvasGroup> group;  ///< Of its own object.

 private:
  void OnFirstFrame() override;

  void OnComboChanged(int combo);
  std::string TakeWord();
  void Hide();
};

/// Lets a label float up beside the player's runner for each trampoline that it collects.
class UIPlusOne final : public PlixBehavior {
 public:
  static void Describe(engine::Type<UIPlusOne>& type);

  Ref<Template> plusOne;
  float xOffset = 200;  ///< Pixels to the right of the runner.
  float moveY = 500;    ///< Pixels that it rises.
  float duration = 0.9f;

 private:
  void OnFirstFrame() override;

  void Pop();
};

}  // namespace vaultrix
