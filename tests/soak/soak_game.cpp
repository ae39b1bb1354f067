/*
 * Plays the shipped game as a person would: it finds the buttons that a touch can reach, taps them
 * and looks again a quarter of a second later. `StartLevel` goes by way of `GoToMenu`, which in
 * turn ends a level that is still running with `FinishLevel`. Waits that pass their limit end in
 * `GiveUp`, so a stuck game fails with its state in the message.
 */
#include "soak/soak_game.h"

#include <cstdlib>
#include <nlohmann/json.hpp>

#include "engine/ui/inspection.h"
#include "flow/runner.h"
#include "playtest/state.h"

namespace tests {
namespace {

constexpr double kGlance = 0.25;       ///< Seconds between two looks at the screen.
constexpr double kMenuPatience = 30;   ///< Seconds.
constexpr double kLongestLevel = 300;  ///< Seconds.
/// A runner that gets less far in a glance bounces before a step or stands in a tutorial's pause.
constexpr float kCreep = 0.1f;

[[noreturn]] void GiveUp(playtest::Session& session, std::string_view problem) {
  throw playtest::Failure(fmt::format("{}: {}", problem, playtest::TakeState(session).dump()));
}

// Gives the place as a fraction of the screen, which is what `Tap` gets: the point 45, 80 on a
// screen of 90 by 160 becomes 0.5, 0.5.
std::optional<engine::Vector2> PlaceOf(std::string_view button, engine::Engine& engine) {
  for (const engine::ReachableButton& each : engine::ReachableButtons(engine)) {
    if (each.name == button) return each.point / engine.screenSize();
  }
  return std::nullopt;
}

}  // namespace

// Only the presence of the variable counts, so even an empty value selects `full`.
int Length(int brief, int full) { return std::getenv("VAULTRIX_SOAK") != nullptr ? full : brief; }

SoakGame::SoakGame() : log_(options.engine.logSink) { options.engine.dataFolder = folder_.path(); }

engine::SettingsStore SoakGame::OpenSave() { return {options.engine.dataFolder, log_}; }

void SoakGame::GoToMenu() {
  // At most 120 looks, from 30 / 0.25. Time spent in `FinishLevel` isn't counted here, as that has
  // its own limit.
  for (double waited = 0; waited < kMenuPatience; waited += kGlance) {
    if (racing()) FinishLevel(Effort::None);
    if (PlaceOf("Play", session().engine())) return;
    for (const char* onward : {"Collect", "Next", "Retry"}) TryPress(onward);
    session().Wait(kGlance);
  }
  GiveUp(session(), "there is no way to the menu");
}

bool SoakGame::TryPress(std::string_view button) {
  const std::optional<engine::Vector2> place = PlaceOf(button, session().engine());
  if (place) session().Tap(*place);
  return place.has_value();
}

void SoakGame::StartLevel() {
  // A level that is already running is kept: the loop isn't entered then.
  for (double waited = 0; !racing(); waited += kGlance) {
    if (waited > kMenuPatience) GiveUp(session(), "the level doesn't start");
    GoToMenu();
    TryPress("Play");
    session().Wait(kGlance);
  }
  engine::Engine& engine = session().engine();
  if (data().playerRunner() == nullptr) GiveUp(session(), "the level has no runner");
  if (engine.time().timeScale() < 1) GiveUp(session(), "the level starts in slow motion");
}

bool SoakGame::FinishLevel(Effort effort) {
  bool won = false;
  // Declared after `won`, so it goes first and the listener can't outlive the variable it writes
  // to.
  engine::Owner listening;
  data().onLevelComplete.BindListener({&listening, [&won] { won = true; }});
  if (effort == Effort::Best) Play("autopilot on");
  for (double played = 0; racing(); played += kGlance) {
    if (played > kLongestLevel) GiveUp(session(), "the level doesn't end");
    const engine::Vector3 place = data().playerRunner()->transform().position();
    session().Wait(kGlance);
    // Less than 0.1 along z in 0.25 seconds counts as held up. The level may have ended during the
    // wait, so `racing` is asked again before touching.
    const bool heldUp = data().playerRunner()->transform().position().z - place.z < kCreep;
    // Only a hold spends the stack, which is the way up a step or the way to end on it.
    if (effort == Effort::None && heldUp && racing()) Play("down\nwait 1.5\nup");
  }
  session().SetPilot({});
  session().TakeFrameCosts();
  return won;
}

bool SoakGame::PlayLevel(Effort effort) {
  StartLevel();
  return FinishLevel(effort);
}

std::vector<std::string> SoakGame::TakeErrors() {
  // `std::erase` removes exact matches only, so a message that differs in one letter stays.
  std::erase(errors, "Cannot load Game Settings!");
  std::erase(errors, "Could not sync LevelFailed Replay: No address is set");
  return std::exchange(errors, {});
}

}  // namespace tests
