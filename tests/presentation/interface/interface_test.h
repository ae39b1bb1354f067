/*
 * Gives the interface tests a game that saves to a temporary folder and a canvas to put widgets
 * on. A test may call OpenOnCanvas several times: the scene is replaced while the saved data and
 * the test clock carry on, which is how restarts are played. The balance helpers go through the
 * game's channel, so widgets listening to it react as they would in play.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/services/settings_store.h"
#include "engine/ui/graphics.h"
#include "presentation/feedback/types.h"
#include "presentation/interface/types.h"
#include "race/opponents/flag_list.h"
#include "support/game/test_game.h"

namespace vaultrix {

/// A game that saves, with the templates "label", "image" and "group".
class InterfaceTest : public testing::Test {
 protected:
  InterfaceTest() {
    game.options.dataFolder = folder.path();
    // Fixes the digit grouping, so that 1021 reads "1,021" on every machine.
    game.options.culture = "en-US";
    game.Register(RegisterFeedbackTypes);
    game.Register(RegisterInterfaceTypes);
    game.Register([](engine::TypeRegistry& types) { types.Add<FlagList>(); });
    game.Put("templates/label.json", R"({ "components": { "Rect": {}, "Label": {} } })");
    game.Put("templates/image.json", R"({ "components": { "Rect": {}, "Image": {} } })");
    game.Put("templates/group.json", R"({ "components": { "Rect": {}, "CanvasGroup": {} } })");
  }

  /// Starts a run with `children` on a screen canvas, and runs their first frame.
  void OpenOnCanvas(std::string_view children) {
    game.OpenWithManagers(fmt::format(
        R"([{{ "name": "Canvas", "components": {{ "Rect": {{}}, "Canvas": {{}} }}, "children": {} }}])",
        children));
    // Without this frame, tests would read widgets that have not yet run for the first time.
    game.RunFrames(1);
  }

  std::string Text(std::string_view object) { return game.Get<engine::Label>(object).text(); }
  int Balance() { return game.data().diamondsNumber.value(); }
  void SetBalance(int diamonds) { game.data().diamondsNumber.setValue(diamonds); }
  void SkipHours(int hours) {
    // Moves the clock without running a frame; widgets notice at the next frame, event or restart.
    game.clock.SetLocalNow(game.clock.localNow() + std::chrono::hours(hours));
  }

  // Declared before the game, so the folder is destroyed after it and is still there while the
  // game shuts down.
  tests::TemporaryFolder folder;
  tests::TestGame game;
};

}  // namespace vaultrix
