#pragma once

#include "engine/ui/graphics.h"
#include "flow/plix_behavior.h"

namespace vaultrix {

/// One row of the ladder's table.
class PlayerRank final : public PlixBehavior {
 public:
  static void Describe(engine::Type<PlayerRank>& type) {
    type.Base<PlixBehavior>()
        .Field("background", &PlayerRank::background)
        .Field("playerName", &PlayerRank::playerName)
        .Field("playerRank", &PlayerRank::playerRank)
        .Field("flag", &PlayerRank::flag);
  }

  /// Its rectangle is the row's, and its parent holds all the rows.
  Ref<engine::Image> background;
  Ref<engine::Label> playerName;
  Ref<engine::Label> playerRank;
  Ref<engine::Image> flag;
};

}  // namespace vaultrix
