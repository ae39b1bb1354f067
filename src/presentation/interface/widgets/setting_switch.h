#pragma once

#include "channels/channels.h"
#include "engine/scene/scene_object.h"
#include "flow/plix_behavior.h"

namespace vaultrix {

/// Lets a button turn one of the player's settings on and off.
class SettingSwitch final : public PlixBehavior {
 public:
  static void Describe(engine::Type<SettingSwitch>& type) {
    type.Base<PlixBehavior>()
        .Field("setting", &SettingSwitch::setting)
        .Field("mark", &SettingSwitch::mark)
        .Action("Toggle", &SettingSwitch::Toggle);
  }

  void Toggle() {
    setting.setValue(!setting.value());
    ShowMark();
  }

  TavikData::BoolWriter setting;
  Ref<SceneObject> mark;  ///< Shown while the setting is true.

 private:
  void OnCreate() override { ShowMark(); }
  void ShowMark() { mark->setActive(setting.value()); }
};

}  // namespace vaultrix
