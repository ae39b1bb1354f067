#pragma once

#include <vector>

#include "flow/plix_behavior.h"

namespace engine {
class BoxCollider;
}

namespace vaultrix {

class TrampolineBehavior;

/// A belt that fills itself with trampolines and slides them sideways. It is as wide as its first
/// box collider and reaches that far to the +x side of its own position.
class Conveyor final : public PlixBehavior {
 public:
  static void Describe(engine::Type<Conveyor>& type);
  void Check(const engine::Node& node) const;

  /// Lays a row of trampolines over the belt's width.
  void Populate();

  /// Units a second towards −x. Trampolines are replaced only when they leave on the +x side, so
  /// only a negative speed keeps the belt full.
  float speed = 0;
  Ref<Template> trampolineTemplate;
  float offset = 2;                                  ///< From one trampoline to the next.
  std::vector<Ref<TrampolineBehavior>> trampolines;  ///< Oldest first.
  Ref<SceneObject> visual;                           ///< The surface that scrolls.
  Ref<SceneObject> trampolinesParent;                ///< Where new trampolines appear.

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  float width() const;
  /// Adds a trampoline, that far to the right of where they appear.
  void Spawn(float distance);

  Ref<engine::BoxCollider> _collider;
};

}  // namespace vaultrix
