/*
 * Prepares the options for a game with the shipped content and creates its session on first use.
 * Play feeds a script to that session line by line and then takes its state.
 */
#include "game/shipped_game.h"

#include <nlohmann/json.hpp>
#include <sstream>

#include "app/game.h"
#include "playtest/script.h"
#include "playtest/state.h"
#include "support/test_engine.h"

namespace tests {

ShippedGame::ShippedGame() {
  using namespace std::chrono;
  options.start = local_days(2026y / March / 1) + 9h;
  options.engine = vaultrix::GameOptions(ShippedContentFolder());
  options.engine.culture = "en-US";
  // The sink holds `this`, so the object must stay where it is while a session can log.
  options.engine.logSink = [this](engine::LogLevel level, std::string_view text, const auto&) {
    if (level == engine::LogLevel::Warning) warnings.emplace_back(text);
    if (level == engine::LogLevel::Error) errors.emplace_back(text);
  };
}

playtest::Session& ShippedGame::session() {
  if (!session_) session_ = std::make_unique<playtest::Session>(options);
  return *session_;
}

engine::Json ShippedGame::Play(std::string_view script) {
  std::istringstream lines{std::string(script)};
  for (std::string line; std::getline(lines, line);) playtest::RunCommand(session(), line);
  return playtest::TakeState(session());
}

}  // namespace tests
