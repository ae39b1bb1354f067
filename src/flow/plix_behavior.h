#pragma once

#include <algorithm>
#include <string>

#include "flow/engine_names.h"
#include "flow/game_data.h"

namespace vaultrix {

/// The base of nearly every game component: it knows the registry. A subclass's `Describe` starts
/// with `type.Base<PlixBehavior>()`.
class PlixBehavior : public engine::Component {
 public:
  static void Describe(engine::Type<PlixBehavior>& type) {
    type.Field("gameData", &PlixBehavior::gameData, "GameData")
        .Field("_infoBoxMessage", &PlixBehavior::_infoBoxMessage);
  }

  Ref<GameData> gameData;

 protected:
  /// The unscaled seconds of this frame as the game's clocks count them. A frame that stalls for
  /// longer, as when the device sleeps, counts as one second.
  float CountedFrameTime() const {
    constexpr float kLongestCountedFrame = 1;
    return std::min(engine().time().unscaledDelta(), kLongestCountedFrame);
  }

 private:
  std::string _infoBoxMessage;  ///< A note for whoever edits the content.
};

}  // namespace vaultrix
