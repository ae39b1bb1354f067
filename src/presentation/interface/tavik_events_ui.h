#pragma once

#include <vector>

#include "channels/channels.h"
#include "flow/engine_names.h"

namespace vaultrix {

/// Passes events on to the views' navigation, each as a game event with the name of its asset.
class TavikEventsUI final : public engine::Component {
 public:
  static void Describe(engine::Type<TavikEventsUI>& type);

  std::vector<Ref<TavikData::EventVar>> tavikEvents;  ///< An empty entry ends the list.

 private:
  void OnCreate() override;
};

}  // namespace vaultrix
