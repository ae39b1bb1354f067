#pragma once

#include "race/contacts.h"

namespace vaultrix {

/// A trigger that vanishes when a runner touches it, and gives nothing.
class Coins final : public engine::Component {
 private:
  void OnTrigger(engine::Collider& other) override {
    if (IsRunnerBody(other)) object().Destroy();
  }
};

}  // namespace vaultrix
