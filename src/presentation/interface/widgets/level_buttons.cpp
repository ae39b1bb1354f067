/*
 * Passes the buttons' actions on to the game manager, or does nothing while there is none, and
 * shows or hides the skip button by the failures in a row.
 */
#include "presentation/interface/widgets/level_buttons.h"

#include "flow/game_manager.h"

namespace vaultrix {

void RestartButton::Describe(engine::Type<RestartButton>& type) {
  type.Base<PlixBehavior>().Action("Restart", &RestartButton::Restart);
}

void RestartButton::Restart() {
  if (GameManager* manager = gameData->gameManager()) manager->RestartLevel();
}

void SkipButton::Describe(engine::Type<SkipButton>& type) {
  type.Base<PlixBehavior>()
      .Action("SkipLevel", &SkipButton::SkipLevel)
      .Action("OnLevelFail", &SkipButton::OnLevelFail);
}

void SkipButton::OnCreate() {
  gameData->onLevelFail.BindListener({this, &SkipButton::OnLevelFail});
}

void SkipButton::SkipLevel() {
  if (GameManager* manager = gameData->gameManager()) manager->SkipLevel();
}

// One failure hides the object, two show it. A count that is reset elsewhere changes nothing here
// until this runs again.
void SkipButton::OnLevelFail() { object().setActive(gameData->gameInstance.consecutiveFailed > 1); }

}  // namespace vaultrix
