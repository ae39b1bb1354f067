/*
 * Gives content the names of the shared fields and lets code reach managers and runners through
 * this one asset. Managers come from `GetManager`, which remembers what it finds and calls back
 * here when a search does not find exactly one. Runners enter themselves in `player` and `bot`,
 * and are handed out here as plain `Runner` pointers.
 */
#include "flow/game_data.h"

#include "engine/core/type_name.h"
#include "flow/game_manager.h"
#include "flow/levels/level_list.h"
#include "flow/levels/level_manager.h"
#include "flow/runner.h"

namespace vaultrix {

// The strings are the names that content uses, so renaming one cuts off the content that gives it.
// `player`, `bot`, `gameInstance` and `gameSettings` are absent: they are filled while the game
// runs.
void GameData::Describe(engine::Type<GameData>& type) {
  type.Field("gameState", &GameData::gameState)
      .Field("levelNumber", &GameData::levelNumber)
      .Field("levelDuration", &GameData::levelDuration)
      .Field("levelProgression", &GameData::levelProgression)
      .Field("botLevelProgression", &GameData::botLevelProgression)
      .Field("levelsLoopCount", &GameData::levelsLoopCount)
      .Field("isLoadingLevel", &GameData::isLoadingLevel)
      .Field("levelCurrentScene", &GameData::levelCurrentScene)
      .Field("environmentCurrentScene", &GameData::environmentCurrentScene)
      .Field("levels", &GameData::levels)
      .Field("showInstructions", &GameData::showInstructions)
      .Field("showHoldingInstructions", &GameData::showHoldingInstructions)
      .Field("winCount", &GameData::winCount)
      .Field("failCount", &GameData::failCount)
      .Field("onGameStart", &GameData::onGameStart)
      .Field("onLevelComplete", &GameData::onLevelComplete)
      .Field("onLevelEnd", &GameData::onLevelEnd)
      .Field("onLevelFail", &GameData::onLevelFail)
      .Field("onLevelStart", &GameData::onLevelStart)
      .Field("onLevelLoaded", &GameData::onLevelLoaded)
      .Field("onMainMenu", &GameData::onMainMenu)
      .Field("touchDown", &GameData::touchDown)
      .Field("touchPositionScreen", &GameData::touchPositionScreen)
      .Field("touchInitialPositionScreen", &GameData::touchInitialPositionScreen)
      .Field("touchPositionViewport", &GameData::touchPositionViewport)
      .Field("touchInitialPositionViewport", &GameData::touchInitialPositionViewport)
      .Field("touchDeltaPosition", &GameData::touchDeltaPosition)
      .Field("onTouchBegan", &GameData::onTouchBegan)
      .Field("onTouchMoved", &GameData::onTouchMoved)
      .Field("onTouchEnded", &GameData::onTouchEnded)
      .Field("screenshakeDisabled", &GameData::screenshakeDisabled)
      .Field("vibrationDisabled", &GameData::vibrationDisabled)
      .Field("feedbacks", &GameData::feedbacks)
      .Field("buttonFrontDisabledColor", &GameData::buttonFrontDisabledColor)
      .Field("buttonBackgroundDisabledColor", &GameData::buttonBackgroundDisabledColor)
      .Field("flags", &GameData::flags)
      .Field("trampolinesUpgrade", &GameData::trampolinesUpgrade)
      .Field("combo", &GameData::combo)
      .Field("comboText", &GameData::comboText)
      .Field("doCombo", &GameData::doCombo)
      .Field("medals", &GameData::medals)
      .Field("onPickUpTrampoline", &GameData::onPickUpTrampoline)
      .Field("diamondsNumber", &GameData::diamondsNumber)
      .Field("diamondsLevelNumber", &GameData::diamondsLevelNumber)
      .Field("diamondsMultiplicator", &GameData::diamondsMultiplicator);
}

// Defined here because `GetManager` casts to the class, which must be complete for that; the
// header only declares it.
GameManager* GameData::gameManager() { return GetManager<GameManager>(); }
LevelManager* GameData::levelManager() { return GetManager<LevelManager>(); }

// The header only declares `PlayerBehavior`, so the cast starts from the reference's base pointer
// and looks for the `Runner` at run time. A null pointer stays null.
Runner* GameData::playerRunner() const { return dynamic_cast<Runner*>(player.referable()); }
Runner* GameData::botRunner() const { return dynamic_cast<Runner*>(bot.referable()); }

// Called for any count but one. With none, nothing is remembered, so the next `GetManager`
// searches and logs again. With two, the text says "There are 2", and the first one found is still
// remembered and returned.
void GameData::ReportManagerCount(const std::type_info& type, size_t count) const {
  engine().log().Error(fmt::format("GetManager: There are {} {}",
                                   count == 0 ? "no" : std::to_string(count),
                                   engine::TypeName(type)));
}

}  // namespace vaultrix
