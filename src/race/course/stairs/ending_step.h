#pragma once

#include "flow/plix_behavior.h"

namespace vaultrix {

/// One step of the stairs behind the race line. Its trigger sets the diamond multiplier; running
/// into its solid part with no trampoline left ends the level.
class EndingStep final : public PlixBehavior {
 public:
  static void Describe(engine::Type<EndingStep>& type);

  bool isLastStep = false;  ///< The top step stops nobody: its end line closes the level.
  int multiplicator = 1;

 private:
  void OnContact(const engine::Contact& contact) override;
  void OnTrigger(engine::Collider& other) override;

  bool Counts(const engine::Collider& other) const;
};

}  // namespace vaultrix
