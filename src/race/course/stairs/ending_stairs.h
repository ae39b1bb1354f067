#pragma once

#include <vector>

#include "flow/engine_names.h"

namespace engine {
class Material;
}

namespace vaultrix {

class EndingStep;

/// The staircase behind the race line. It paints the steps below it along a gradient.
class EndingStairs final : public engine::Component {
 public:
  static void Describe(engine::Type<EndingStairs>& type);
  void Check(const engine::Node& node) const;

  void SetupSteps();
  void SetMaterials();
  /// Paints the step that is `index` from the bottom, counted from 0.
  void SetColor(SceneObject& step, int index);

  int stepsCount = 5;  ///< The step of this number gets the gradient's last colour.
  engine::Gradient colorGradient;
  Ref<engine::Material> stepMaterial;
  Ref<engine::Material> lastStepOverrideMaterial;  ///< When set, the top step shows it unpainted.
  std::vector<Ref<EndingStep>> steps;              ///< Bottom first.

 private:
  void OnFirstFrame() override { SetupSteps(); }

  void FindSteps();
};

}  // namespace vaultrix
