/*
 * Steers the camera rig each frame. While the player lives, Follow eases the pivot towards the
 * runner and undoes the turn and zoom that Watch may have left. Once the player is dead and the
 * opponent is at 95% of the course or beyond, Watch leaves the pivot in place, turns the camera
 * and narrows its view. In between, nothing moves. OnCreate records the position and field of view
 * that the menu and the zoom return to.
 */
#include "race/camera_behavior.h"

#include <array>

#include "engine/picture/camera.h"
#include "race/runners/bot_behavior.h"

namespace vaultrix {
namespace {

constexpr float kZoomRate = 10;
constexpr float kWatchFromProgress = 0.95f;
/// The field of view halves beyond each of these distances to the opponent.
constexpr std::array kZoomDistances{30.0f, 60.0f, 90.0f};

}  // namespace

void CameraBehavior::Describe(engine::Type<CameraBehavior>& type) {
  type.Base<PlixBehavior>()
      .Field("smoothTime", &CameraBehavior::smoothTime)
      .Field("followY", &CameraBehavior::followY)
      .Field("followX", &CameraBehavior::followX)
      .Field("followZ", &CameraBehavior::followZ);
}

void CameraBehavior::OnCreate() {
  _pivot = transform();
  _initialPosition = _pivot->position();
  camera = object().FindInHierarchy<engine::Camera>();
  _fov = camera->fieldOfView;
  gameData->onMainMenu.BindListener({this, &CameraBehavior::OnMainMenu});
}

void CameraBehavior::OnMainMenu() { _pivot->setPosition(_initialPosition); }

void CameraBehavior::OnFrame() {
  const GameData& game = *gameData;
  if (!game.player) return;
  const float delta = engine().time().delta();
  if (!game.player->dead) {
    Follow(game.player->transform().position(), delta);
  } else if (game.bot && game.botLevelProgression.value() >= kWatchFromProgress) {
    Watch(game.bot->transform().position(), delta);
  }
}

void CameraBehavior::Follow(Vector3 runner, float delta) {
  Transform& eye = camera->transform();
  // The frame's seconds are the fraction, so at 60 frames a second about 1/60 of the remaining
  // turn is made in each.
  eye.setLocalRotation(engine::Slerp(eye.localRotation(), kNoRotation, delta));
  ZoomTowards(_fov, delta);

  const Vector3 target{followX ? runner.x : 0, followY ? runner.y : 0, followZ ? runner.z : 0};
  _pivot->setPosition(
      engine::SmoothTowards(_pivot->position(), target, _velocity, smoothTime, delta));
}

void CameraBehavior::Watch(Vector3 opponent, float delta) {
  Transform& eye = camera->transform();
  const Vector3 sight = opponent - eye.position();
  eye.setRotation(engine::Slerp(eye.rotation(), engine::LookAlong(sight), delta));

  float fieldOfView = _fov;
  // A resting view of 60 with the opponent 70 away passes 30 and 60, so it is halved twice, to 15.
  // At exactly 30 it isn't halved yet.
  for (const float distance : kZoomDistances) {
    if (glm::length(sight) > distance) fieldOfView /= 2;
  }
  ZoomTowards(fieldOfView, delta);
}

void CameraBehavior::ZoomTowards(float fieldOfView, float delta) const {
  // A frame of 0.02 s closes 0.2 of the gap: from 60 towards 30 the first step gives 54. _fov
  // stays untouched as the value to return to.
  camera->fieldOfView = engine::Lerp(camera->fieldOfView, fieldOfView, delta * kZoomRate);
}

}  // namespace vaultrix
