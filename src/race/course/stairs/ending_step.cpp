/*
 * Applies the rules of a step while the game is being played. Its trigger stores the multiplier
 * and plays particles; a solid contact stores it on the last step, and elsewhere ends the level or
 * bounces the player back, depending on the trampolines left.
 */
#include "race/course/stairs/ending_step.h"

#include "engine/physics/contact.h"
#include "flow/game_manager.h"
#include "race/contacts.h"
#include "race/runners/player_behavior.h"

namespace vaultrix {

void EndingStep::Describe(engine::Type<EndingStep>& type) {
  type.Base<PlixBehavior>()
      .Field("isLastStep", &EndingStep::isLastStep)
      .Field("multiplicator", &EndingStep::multiplicator);
}

bool EndingStep::Counts(const engine::Collider& other) const {
  return gameData->gameState.value() == GameState::Playing && IsRunnerBody(other);
}

void EndingStep::OnContact(const engine::Contact& contact) {
  if (!Counts(contact.other)) return;
  if (isLastStep) {
    gameData->diamondsMultiplicator.setValue(multiplicator);
    return;
  }
  PlayerBehavior* player = gameData->player.get();
  if (player == nullptr) return;
  if (player->trampolines.empty()) {
    if (GameManager* manager = gameData->gameManager()) manager->LevelEndingComplete();
  } else if (player->grounded) {
    gameData->showHoldingInstructions.setValue(true);
    player->BounceBack();
  }
}

void EndingStep::OnTrigger(engine::Collider& other) {
  if (!Counts(other)) return;
  gameData->diamondsMultiplicator.setValue(multiplicator);
  PlayParticles(object());
}

}  // namespace vaultrix
