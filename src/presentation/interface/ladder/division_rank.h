#pragma once

#include <vector>

#include "engine/ui/graphics.h"
#include "flow/plix_behavior.h"

namespace vaultrix {

/// The badge of one division of the ladder.
class DivisionRank final : public PlixBehavior {
 public:
  static constexpr int kKeepReward = -1;

  static void Describe(engine::Type<DivisionRank>& type);
  void Check(const engine::Node& node) const;

  /// Shows this as badge `index` of `totalRank`, while the player is in `divisionIndex`.
  void SetRank(int index, int totalRank, int divisionIndex, int newReward);
  void SetCompleted();
  void Reset();

  int reward = 0;
  bool isCompleted = false;
  bool isRewardCollected = false;  ///< The reward is part of the panel's pending one.
  Ref<engine::Label> rankNumber;
  Ref<engine::Image> background;
  Ref<engine::Image> foreground;
  Ref<engine::Image> hiddenFront;  ///< Covers a division that is yet to be reached.
  Ref<engine::Image> completed;
  Ref<engine::Label> rewardText;
  int divisionPerColor = 3;  ///< Badges in a row that share a material.
  /// Each has a "_ColorBottom". The last one also goes to the last badge.
  std::vector<Ref<engine::Material>> materials;

 private:
  void SetColors(int index, int totalRank);
  void ShowCompleted(bool show);
};

}  // namespace vaultrix
