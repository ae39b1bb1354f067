#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "flow/game_data.h"
#include "flow/game_manager.h"
#include "support/test_engine.h"

namespace tests {

/// A test engine for the game's components: it has the flow's types, the shipped layers, channels
/// and `GameData`, and no other content. Register further types and put further files first.
class TestGame : public TestEngine {
 public:
  TestGame();
  ~TestGame() { Quit(); }  // While `events` is still there.

  /// Copies a file of the shipped content, such as "assets/collisions.json".
  void PutShipped(const std::string& path);
  /// Points `levels`, `flags` or `feedbacks` of `GameData`, which start empty, at an asset.
  void Link(std::string_view field, std::string_view assetName);

  /// As `Open`, with an object "Managers" ahead of `objects` that has the game manager and the
  /// analytics. No frame has run yet.
  void OpenWithManagers(std::string_view objects = "[]");

  vaultrix::GameData& data() { return Asset<vaultrix::GameData>("GameData"); }
  vaultrix::GameManager& manager() { return *data().gameManager(); }

  /// From now until the engine quits, appends to `events` the name of each of these when it is
  /// dispatched.
  void Record(std::initializer_list<std::string_view> eventNames);
  std::vector<std::string> events;
};

/// The base of a fixture that is a `TestGame` itself.
class GameTest : public testing::Test, public TestGame {
 protected:
  using TestGame::Run;
};

}  // namespace tests
