/*
 * Ends the player's run at the first touch by the player's own runner: it calls Death, then asks
 * for a splash at the runner's x and z and the volume's height. Other runners and later contacts
 * are ignored.
 */
#include "race/course/volumes/kill_volume.h"

#include "presentation/feedback/feedback_dispatcher.h"
#include "race/contacts.h"
#include "race/runners/player_behavior.h"

namespace vaultrix {
namespace {

constexpr Vector3 kBelowTheCourse{0, -15, 0};

}  // namespace

void KillVolume::Describe(engine::Type<KillVolume>& type) {
  type.Base<PlixBehavior>().Field("QucikFixKillVolumeToHigh",
                                  &KillVolume::QucikFixKillVolumeToHigh);
}

void KillVolume::OnFirstFrame() {
  if (QucikFixKillVolumeToHigh) transform().setPosition(kBelowTheCourse);
}

void KillVolume::OnTrigger(engine::Collider& other) {
  PlayerBehavior* player = gameData->player.get();
  if (_init || !IsRunnerBody(other) || RunnerOf(other) != player) return;

  LogInfo("kill volume");
  // Set before Death, so that a contact raised while that runs finds the volume already fired.
  _init = true;
  if (player != nullptr) player->Death();
  LogWarning("Player touched Kill Volume. This should not happen.");

  Vector3 splash = other.transform().position();
  splash.y = transform().position().y;
  RequestFeedback(*gameData, FeedbackType::Splash, splash);
}

}  // namespace vaultrix
