#pragma once

#include <vector>

#include "flow/engine_names.h"

namespace engine {
class Body;
}

namespace vaultrix {

/// A launch pad: throws a runner along `force` and starts its boost.
class Springboard final : public engine::Component {
 public:
  static void Describe(engine::Type<Springboard>& type);

  Vector3 force{0, 0.5f, 1};  ///< Velocity change, in the pad's own axes.
  float duration = 1.5f;      ///< Seconds of boost.

 private:
  void OnTrigger(engine::Collider& other) override;

  /// Bodies launched within the last second, so that one crossing launches once.
  std::vector<Ref<engine::Body>> rigidbodies;
};

}  // namespace vaultrix
