// Whatever a server sends as the settings file, the game ends up with settings that it can be
// played with, keeps them at the next start and can report them.

#include <cstdlib>

#include "flow/data/game_settings.h"
#include "fuzz/json_mutator.h"
#include "support/test_engine.h"

namespace fuzz {
namespace {

using vaultrix::GameSettings;

constexpr const char* kExample = R"({ "version": "3",
  "playerSpeed": { "value": 7, "values": [9, 11.5] },
  "grayscaledTrampolines": { "value": false, "values": [true, false] },
  "breakTrampolinesOnGeometry": { "value": true, "values": [] },
  "changeFloorColor": { "values": [true] },
  "plixDataUrl": { "value": null, "values": ["", "https://example.com/"] } })";

GameSettings SettingsFrom(std::string_view file, engine::Engine& engine) {
  GameSettings settings;
  if (settings.Overwrite(file, engine.log()) != GameSettings::IsSettingsFile(file)) std::abort();
  return settings.Init(engine);
}

}  // namespace
}  // namespace fuzz

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t room,
                                          unsigned seed) {
  using namespace fuzz;
  static const JsonMutator mutator = [] {
    JsonMutator taught;
    taught.Learn(engine::Json::parse(kExample));
    return taught;
  }();
  Dice dice(seed);
  if (dice.OneIn(2)) return LLVMFuzzerMutate(data, size, room);
  std::string file(dice.OneIn(20) ? kExample : AsText(data, size));
  mutator.Mutate(file, dice);
  return Deliver(file, data, room);
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace fuzz;
  // One install meets every input, as it would a server that keeps changing its mind.
  static tests::TestEngine game;
  game.infos.clear();
  game.errors.clear();

  const GameSettings settings = SettingsFrom(AsText(data, size), game.engine());
  const std::string report = settings.GetSerialized();
  if (!GameSettings::IsPlayableSpeed(settings.playerSpeed.value)) std::abort();
  if (SettingsFrom(report, game.engine()).GetSerialized() != report) std::abort();
  return 0;
}
