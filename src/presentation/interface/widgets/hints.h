#pragma once

#include "engine/ui/canvas.h"
#include "flow/plix_behavior.h"

namespace vaultrix {

/// Fades the canvas group of its object in and out with a flag.
class UITutorial final : public PlixBehavior {
 public:
  static void Describe(engine::Type<UITutorial>& type);

  TavikData::BoolReader BoolListener;

 private:
  void OnFirstFrame() override;

  Ref<engine::CanvasGroup> _group;
};

/// Shows the canvas group of its object from the first start of a level until the player has
/// gathered a real stack, once in a run.
class UIPickUpTrampolines final : public PlixBehavior {
 private:
  void OnFirstFrame() override { Start(Teach()); }

  Routine Teach();

  Ref<engine::CanvasGroup> _group;
};

}  // namespace vaultrix
