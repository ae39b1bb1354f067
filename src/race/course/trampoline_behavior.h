#pragma once

#include "flow/plix_behavior.h"

namespace engine {
class Collider;
class Material;
}  // namespace engine

namespace vaultrix {

/// One trampoline. It lies on the course until a runner collects it, and leaves the runner's stack
/// for a bounce or by breaking off. Its first child is a marker that only shows while editing.
class TrampolineBehavior final : public PlixBehavior {
 public:
  static void Describe(engine::Type<TrampolineBehavior>& type);

  /// A runner took it: it gets a new colour and stops counting as part of the course.
  void Collect();
  /// A runner bounced off it: it wobbles, and nothing touches it any more.
  void Jump();
  /// It comes loose, one unit behind where it was, and falls.
  void Break();

  bool hasBeenCollected() const { return _collected; }

  Ref<engine::Material> botMaterial;  ///< Its colour in the computer runner's lane.

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void MoveToLayer(std::string_view layerName);

  Ref<engine::Collider> _collider;
  bool _collected = false;
  int _materialIndex = 1;  ///< Which of its renderer's materials carries its colour.
};

}  // namespace vaultrix
