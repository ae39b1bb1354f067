#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/node.h"
#include "playtest/session.h"

namespace tests {

/// The whole game with its shipped content, played in this process. Its settings live in memory
/// unless `options` names a data folder. Set `options` first; it starts when it is first needed.
class ShippedGame {
 public:
  ShippedGame();
  ShippedGame(const ShippedGame&) = delete;
  ShippedGame& operator=(const ShippedGame&) = delete;

  playtest::Session& session();
  playtest::Session* operator->() { return &session(); }
  /// The next use starts the game again with the same options.
  void Quit() { session_.reset(); }

  /// Runs the lines of a playtest script and gives the state after the last. Throws `Failure`.
  engine::Json Play(std::string_view script);

  playtest::SessionOptions options;  ///< Starts at 2026-03-01 09:00, in American English.
  std::vector<std::string> warnings, errors;

 private:
  std::unique_ptr<playtest::Session> session_;
};

}  // namespace tests
