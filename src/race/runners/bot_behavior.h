#pragma once

#include <string>

#include "engine/scene/layers.h"
#include "race/runners/player_behavior.h"

namespace vaultrix {

/// The opponent: a runner whose sensors press a simulated finger, and whose speed is a rubber band
/// that keeps it near the player. It raises no feedback and never ends the level itself.
class BotBehavior final : public PlayerBehavior {
 public:
  static void Describe(engine::Type<BotBehavior>& type);

  bool isBot() const override { return true; }
  /// Stops and drops its stack.
  void Death() override;
  /// Stops and dances.
  void Win();
  void TeleportBotToPos(Vector3 pos);

  /// The least and most unscaled seconds between a sensor's decision and the press or release.
  Vector2 delayRange{0.05f, 1};
  float frontSensorDistance = 5;
  engine::LayerMask sensorLayers;  ///< What the forward sensors see.

  /// The share of its speed that it keeps near the finish, 0..1: more against a player who wins.
  float difficultyFactor = 0.9f;
  bool isHolding = false;    ///< The simulated finger is down.
  bool isFrontClear = true;  ///< The forward sensors see nothing.
  bool isUnderVoid = false;  ///< There is no ground below it.

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  /// It also runs on to the finish after the player's death.
  bool IsActive() const override;
  void SetDefaultTrampolines() override;
  void Move(Vector3 direction) override;
  void HitObstacle(const engine::Contact& contact) override;
  void TouchJump() override;
  void HoldJump() override;
  bool IsFingerDown() const override { return isHolding; }

  void Sensors();
  bool Sees(Vector3 direction, float distance) const;
  /// Presses or releases the finger after a random delay.
  void SetHolding(bool holding);
  /// The id of that delayed call.
  std::string FingerId() const;
  float RateDifficulty() const;
  float NextSpeed();

  bool _previousHolding = false;  ///< What the sensors last asked for.
  bool _hasWon = false;
  float _lastSpeed = 0;  ///< The smoothed target speed of the last step.
};

}  // namespace vaultrix
