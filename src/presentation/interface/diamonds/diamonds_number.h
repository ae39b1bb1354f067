#pragma once

#include <array>

#include "flow/plix_behavior.h"

namespace engine {
class Label;
}

namespace vaultrix {

/// Shows one of the diamond figures on the label of its object, and animates its changes.
class DiamondsNumber final : public PlixBehavior {
 public:
  /// "Bonus" is what the multiplier added to the level's diamonds.
  enum class DiamondsNumberType {
    Overall,
    OverallNoBonus,
    Level,
    LevelNoBonus,
    Bonus,
    Multiplicator,
  };
  friend constexpr auto MemberNames(DiamondsNumberType) {
    return std::array{"Overall",      "OverallNoBonus", "Level",
                      "LevelNoBonus", "Bonus",          "Multiplicator"};
  }

  static constexpr float kNoDelayOverride = -1;

  static void Describe(engine::Type<DiamondsNumber>& type);

  void OnDiamondsValueChange();

  // Set around a write of the balance, to steer the swarms of every counter that answers it.
  static inline Vector3 PositionOverride{0};  ///< Where they start; zero for the player's runner.
  static inline float DelayOverride = kNoDelayOverride;

  DiamondsNumberType diamondsNumberType = DiamondsNumberType::Overall;
  bool updateWithDiamondsNumber = true;  ///< Follows the balance.
  bool updateOnEnable = true;
  bool textAnimations = true;  ///< Counts to a new value.
  Ref<Transform> tweenTarget;  ///< The icon that pulses and takes in the flying diamonds.
  bool startFromZero = false;
  float textDuration = 0.5f;
  float textDelay = 0.5f;
  bool spawnDiamonds = false;  ///< Diamonds fly in on an increase.
  Ref<Template> diamondTemplate;
  Vector2 randomOffset{0};  ///< The spread of a swarm, in pixels.
  float startDelay = 0.5f;  ///< Seconds before a swarm sets off.
  /// Seconds: from 0 to 1 it staggers a swarm, and at a swarm's size it times the count.
  engine::Curve delay;

 private:
  void OnCreate() override;
  void OnEnable() override;

  int ShownValue() const;
  void SetPreviousCount() { _previousDiamondsCount = ShownValue(); }
  void SetText(int value);
  void CountTo(int value, int diff);
  void SpawnDiamonds(int count);

  Ref<engine::Label> _text;
  int _previousDiamondsCount = 0;
};

}  // namespace vaultrix
