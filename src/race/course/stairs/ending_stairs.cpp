/*
 * Collects the steps below this object and gives each its own material on the first frame. The
 * order in which they are found is their index, which picks the colour from the gradient.
 */
#include "race/course/stairs/ending_stairs.h"

#include "engine/picture/mesh_renderer.h"
#include "race/course/stairs/ending_step.h"

namespace vaultrix {

void EndingStairs::Describe(engine::Type<EndingStairs>& type) {
  type.Field("stepsCount", &EndingStairs::stepsCount)
      .Field("colorGradient", &EndingStairs::colorGradient)
      .Field("stepMaterial", &EndingStairs::stepMaterial)
      .Field("lastStepOverrideMaterial", &EndingStairs::lastStepOverrideMaterial);
}

void EndingStairs::Check(const engine::Node& node) const {
  // SetColor divides by this count.
  if (stepsCount < 1) node.Fail("\"stepsCount\" must be at least 1");
}

void EndingStairs::FindSteps() {
  const std::vector<EndingStep*> found = object().FindAllInHierarchy<EndingStep>();
  steps.assign(found.begin(), found.end());
}

void EndingStairs::SetupSteps() {
  FindSteps();
  SetMaterials();
}

void EndingStairs::SetMaterials() {
  if (!stepMaterial) {
    LogWarning("No step Material in the inspector!");
    return;
  }
  // Searched again so that SetMaterials also works when it is called on its own.
  FindSteps();
  int index = 0;
  for (const Ref<EndingStep>& step : steps) SetColor(step->object(), index++);
}

void EndingStairs::SetColor(SceneObject& step, int index) {
  auto* renderer = step.FindInHierarchy<engine::MeshRenderer>();
  if (!stepMaterial || renderer == nullptr) return;

  const auto* rules = step.Find<EndingStep>();
  if (rules != nullptr && rules->isLastStep && lastStepOverrideMaterial) {
    renderer->setOwnMaterial(lastStepOverrideMaterial->Copy());
    return;
  }
  // Each step gets a copy, so that colouring one changes neither the others nor the shared
  // material.
  renderer->setOwnMaterial(stepMaterial->Copy());
  // With a count of 5, index 0 reads the gradient at 0.2 and index 4 at 1. The start of the
  // gradient, 0, is not used.
  renderer->material().setColor(
      colorGradient.Evaluate(static_cast<float>(index + 1) / static_cast<float>(stepsCount)));
}

}  // namespace vaultrix
