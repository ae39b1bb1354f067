/*
 * Turns a runner's crossing into the race's outcome: the player's goes to the game manager, the
 * opponent's ends the player's run. Feedback is requested for both.
 */
#include "race/course/finishline.h"

#include "flow/analytics/analytics.h"
#include "flow/game_manager.h"
#include "presentation/feedback/feedback_dispatcher.h"
#include "race/contacts.h"
#include "race/runners/bot_behavior.h"

namespace vaultrix {

void Finishline::Describe(engine::Type<Finishline>& type) {
  type.Base<PlixBehavior>().Field("endLevel", &Finishline::endLevel);
}

void Finishline::OnCreate() { _onceEnding = _onceSucceeded = false; }

void Finishline::OnTrigger(engine::Collider& other) {
  // Only the player's crossing sets the flag, and from then on lines of this kind ignore both
  // runners.
  if (crossed() || !IsRunnerBody(other)) return;
  RequestFeedback(*gameData, FeedbackType::Finish);
  if (auto* bot = dynamic_cast<BotBehavior*>(RunnerOf(other))) {
    BotCrossed(*bot);
  } else {
    PlayerCrossed();
  }
}

void Finishline::BotCrossed(BotBehavior& bot) {
  if (auto* analytics = gameData->GetManager<Analytics>()) {
    analytics->AddTouchDataBot(bot.transform().position());
  }
  // The player dies at either kind of line if the opponent gets there first, but the opponent wins
  // only at the end line.
  if (gameData->player) gameData->player->Death();
  if (endLevel) bot.Win();
}

void Finishline::PlayerCrossed() {
  if (GameManager* manager = gameData->gameManager()) {
    endLevel ? manager->LevelEndingComplete() : manager->LevelSucceeded();
  }
  crossed() = true;
  PlayParticles(object());
}

}  // namespace vaultrix
