#pragma once

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/services/data_files.h"
#include "engine/services/http_client.h"
#include "engine/services/settings_store.h"
#include "support/game/test_game.h"

namespace tests {

/// The managers and the data service on a data folder that lasts from launch to launch.
class ServiceGame : public testing::Test {
 protected:
  ServiceGame() {
    game.options.dataFolder = folder.path();
    game.PutShipped("assets/data_service.json");
    game.PutShipped("templates/managers/data_service.json");
    SetApp("version", "1.2");
    SetApp("bundleIdentifier", "com.example");
  }

  void SetApp(const char* field, const std::string& value) {
    engine::Json app = engine::Json::parse(game.options.content.Read("app.json").value());
    app[field] = value;
    game.Put("app.json", app.dump());
  }

  /// Quits, and starts again `later`, up to where the remote settings are in. The log starts empty.
  void Launch(std::chrono::minutes later = {}) {
    game.Quit();
    game.infos.clear();
    game.errors.clear();
    game.clock.SetLocalNow(game.clock.localNow() + later);
    game.OpenWithManagers(R"([{ "template": "managers/data_service" }])");
    game.data().levelCurrentScene.setValue(engine::SceneReference::To("levels/Big Hill"));
    FinishRequests();
    ASSERT_TRUE(game.RunUntil([&] { return game.data().gameSettings.initialized(); }, 1));
  }

  void FinishRequests() {
    do {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      game.RunFrames(1);
    } while (game->http().busy());
  }

  /// Plays a level whose clock shows `seconds` at its end.
  void Play(bool win, float seconds = 5) {
    game.manager().StartLevel();
    game.data().levelDuration.setValue(seconds);
    if (win) game.manager().LevelSucceeded();
    win ? game.manager().LevelEndingComplete() : game.manager().LevelFail();
    FinishRequests();
  }

  TemporaryFolder folder;
  TestGame game;
};

}  // namespace tests
