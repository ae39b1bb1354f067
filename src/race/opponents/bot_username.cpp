/*
 * Fills in the opponent's name and flag at the first frame, then turns the tag in every frame with
 * a main camera so that it points away from that camera.
 */
#include "race/opponents/bot_username.h"

#include "engine/picture/camera.h"
#include "engine/picture/picture.h"
#include "engine/ui/graphics.h"

namespace vaultrix {

void BotUsername::Describe(engine::Type<BotUsername>& type) {
  type.Base<PlixBehavior>()
      .Field("username", &BotUsername::username)
      .Field("flag", &BotUsername::flag);
}

void BotUsername::OnFirstFrame() {
  username->setText(gameData->gameInstance.botUsername);
  flag->picture = gameData->gameInstance.botFlag;
}

void BotUsername::OnFrame() {
  const engine::Camera* camera = engine().picture().mainCamera();
  if (camera == nullptr) return;
  if (!_camera) _camera = camera->transform();

  Vector3 away = transform().position() - _camera->position();
  // Dropping the height keeps the tag upright, however high the camera is.
  away.y = 0;
  transform().setRotation(engine::LookAlong(away));
}

}  // namespace vaultrix
