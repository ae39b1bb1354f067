#pragma once

#include "flow/plix_behavior.h"

namespace engine {
class Image;
class Label;
}  // namespace engine

namespace vaultrix {

/// The tag over the computer runner: the opponent's name and flag, kept turned to the camera.
class BotUsername final : public PlixBehavior {
 public:
  static void Describe(engine::Type<BotUsername>& type);

  Ref<engine::Label> username;
  Ref<engine::Image> flag;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  Ref<Transform> _camera;
};

}  // namespace vaultrix
