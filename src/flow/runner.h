#pragma once

#include "flow/plix_behavior.h"

namespace vaultrix {

/// What the game flow needs of a runner. The race's runners derive from it.
class Runner : public PlixBehavior {
 public:
  virtual void Death() = 0;
  /// How many trampolines it carries.
  virtual int trampolineCount() const = 0;
};

}  // namespace vaultrix
