#pragma once

#include "flow/plix_behavior.h"

namespace vaultrix {

/// Sets the level number back to the level that was just played.
class RestartButton final : public PlixBehavior {
 public:
  static void Describe(engine::Type<RestartButton>& type);

  void Restart();
};

/// Moves the level number on. Its object shows from the second failure in a row.
class SkipButton final : public PlixBehavior {
 public:
  static void Describe(engine::Type<SkipButton>& type);

  void SkipLevel();
  void OnLevelFail();

 private:
  void OnCreate() override;
};

}  // namespace vaultrix
