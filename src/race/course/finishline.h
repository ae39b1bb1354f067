#pragma once

#include "flow/plix_behavior.h"

namespace vaultrix {

class BotBehavior;

/// A trigger across the course. The race line decides who wins; the end line, after the stairs,
/// closes the level.
class Finishline final : public PlixBehavior {
 public:
  static void Describe(engine::Type<Finishline>& type);

  bool endLevel = true;  ///< False for the race line.

 private:
  void OnCreate() override;
  void OnTrigger(engine::Collider& other) override;

  void BotCrossed(BotBehavior& bot);
  void PlayerCrossed();
  /// The player has crossed a line of this one's kind.
  bool& crossed() const { return endLevel ? _onceEnding : _onceSucceeded; }

  // Shared by all lines, and cleared whenever one is created.
  static inline bool _onceEnding = false;
  static inline bool _onceSucceeded = false;
};

}  // namespace vaultrix
