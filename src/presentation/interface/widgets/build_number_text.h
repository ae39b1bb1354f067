#pragma once

#include "engine/content/app_settings.h"
#include "engine/ui/graphics.h"
#include "flow/engine_names.h"

namespace vaultrix {

/// Shows the application's version on the label of its object.
class BuildNumberText final : public engine::Component {
 private:
  void OnFirstFrame() override {
    object().Require<engine::Label>().setText(engine().app().version);
  }
};

}  // namespace vaultrix
