#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/services/settings_store.h"
#include "flow/game_data.h"
#include "game/shipped_game.h"
#include "support/test_engine.h"

namespace tests {

/// How far a test goes: `brief` in `make test`, and `full` in `make soak`.
int Length(int brief, int full);

inline constexpr const char* kLevelKey = "_plixlevelNumber";
inline constexpr const char* kDiamondsKey = "_plixdiamondsNumber";
/// The names of their buttons, which also begin their stored keys.
inline const std::vector<std::string> kUpgrades{"Speed", "Trampoline", "Offline"};

/// The shipped game on a data folder of its own, and a player who knows the way through its menus.
/// What the player can't get done throws `playtest::Failure`.
class SoakGame : public ShippedGame {
 public:
  enum class Effort {
    Best,  ///< The autopilot's.
    None   ///< Touches only when the runner is held up.
  };

  SoakGame();
  ~SoakGame() { Quit(); }

  /// The save, for reading and writing while the game isn't running.
  engine::SettingsStore OpenSave();
  vaultrix::GameData& data() { return session().gameData(); }
  bool racing() { return data().gameState.value() == vaultrix::GameState::Playing; }

  /// Leaves whatever the game is showing for the main menu, with a level loaded behind it.
  void GoToMenu();
  /// Taps that button if a touch would reach it now.
  bool TryPress(std::string_view button);
  void StartLevel();
  /// Plays the running level to its end. True when it was won.
  bool FinishLevel(Effort effort);
  bool PlayLevel(Effort effort);

  /// Takes the errors logged so far, less those that come of having no servers.
  std::vector<std::string> TakeErrors();

 private:
  TemporaryFolder folder_;
  engine::Log log_;
};

}  // namespace tests
