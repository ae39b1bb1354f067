/*
 * Teaches a move by pausing the race. A contact that passes ShouldFire starts a routine, which
 * slows time, shows the hint, waits for a touch or the end of play, presses for the player and
 * restores time; the tap or hold loop then hides the hint. timeScaleFound_ holds the speed to go
 * back to and also marks the wait, which lets OnDisable undo a pause that is cut short.
 */
#include "race/course/volumes/tutorial_volume.h"

#include "race/contacts.h"
#include "race/runners/player_behavior.h"

namespace vaultrix {
namespace {

constexpr float kPausedTimeScale = 0.01f;
/// A tap hint doesn't interrupt time that runs this slowly or slower.
constexpr float kSlowMotion = 0.5f;

}  // namespace

void TutorialVolume::Describe(engine::Type<TutorialVolume>& type) {
  type.Base<PlixBehavior>()
      .Field("canJump", &TutorialVolume::canJump)
      .Field("ifHasTrampolines", &TutorialVolume::ifHasTrampolines)
      .Field("onlyIfGrounded", &TutorialVolume::onlyIfGrounded)
      .Field("holdingInstructions", &TutorialVolume::holdingInstructions)
      .Field("onlyIfFailed", &TutorialVolume::onlyIfFailed)
      .Field("onlyIfNotFailed", &TutorialVolume::onlyIfNotFailed)
      .Field("doMulitpleTimes", &TutorialVolume::doMulitpleTimes)
      .Field("_cooldown", &TutorialVolume::_cooldown);
}

void TutorialVolume::OnTrigger(engine::Collider& other) {
  if (!ShouldFire(other)) return;
  _init = true;
  if (holdingInstructions) {
    routine_ = Start(HoldingLoop());
  } else if (engine().time().timeScale() > kSlowMotion) {
    routine_ = Start(Loop());
  }
}

bool TutorialVolume::ShouldFire(const engine::Collider& other) const {
  const bool failed = gameData->gameInstance.consecutiveFailed > 0;
  // After a failed attempt onlyIfNotFailed blocks it, otherwise onlyIfFailed does; with both set
  // it never fires.
  if (failed ? onlyIfNotFailed : onlyIfFailed) return false;
  const PlayerBehavior* runner = RunnerOf(other);
  if (!IsRunnerBody(other) || (runner != nullptr && runner->isBot())) return false;
  // lastTriggered starts at 0, so a cooldown of 0.5 also keeps it quiet for the first half second
  // of the level.
  if (_init || gameData->levelDuration.value() - lastTriggered <= _cooldown) return false;

  const PlayerBehavior* player = gameData->player.get();
  if (player == nullptr) return false;  // There is nobody to teach.
  if (player->grounded) return true;
  return !onlyIfGrounded && !(ifHasTrampolines && player->trampolines.empty());
}

Routine TutorialVolume::Loop() {
  co_await PauseUntilTouch();
  hint().setValue(false);
  if (doMulitpleTimes) {
    _init = false;
    lastTriggered = gameData->levelDuration.value();
  }
}

Routine TutorialVolume::HoldingLoop() {
  co_await PauseUntilTouch();
  // Time runs again by now, but the hint stays up until the hold is made. Nothing here arms the
  // volume again, so doMulitpleTimes doesn't affect hold hints.
  co_await Until([this] { return gameData->gameInstance.HasHolded; });
  hint().setValue(false);
}

Routine TutorialVolume::PauseUntilTouch() {
  timeScaleFound_ = engine().time().timeScale();
  gameData->player->canJump = false;
  hint().setValue(true);
  engine().time().setTimeScale(kPausedTimeScale);

  // Time creeps on, so a player who never touches can lose the level meanwhile.
  co_await Until([this] {
    return gameData->touchDown.value() || gameData->gameState.value() != GameState::Playing;
  });
  gameData->player->OnTouchDown(true);
  RestoreTime();
  gameData->player->canJump = canJump;
}

// If volume A found 1 and B, entered during A's pause, found 0.01, A sets 1 again and B changes
// nothing, whichever ends first.
void TutorialVolume::RestoreTime() {
  // A runner that creeps on into a second volume makes that one find the first one's pause.
  if (timeScaleFound_ != kPausedTimeScale)
    engine().time().setTimeScale(timeScaleFound_.value_or(1));
  timeScaleFound_.reset();
}

void TutorialVolume::OnDisable() {
  if (!waiting()) return;
  // Stopped before the clean-up, so that the routine can't resume and press for the player once
  // the volume is disabled.
  routine_.Stop();
  RestoreTime();
  hint().setValue(false);
  if (gameData->player) gameData->player->canJump = canJump;
}

TavikData::BoolWriter& TutorialVolume::hint() const {
  return holdingInstructions ? gameData->showHoldingInstructions : gameData->showInstructions;
}

}  // namespace vaultrix
