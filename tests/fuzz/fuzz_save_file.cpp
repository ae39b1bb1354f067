// Whatever bytes stand in place of the save, the store opens, and what it is then given is either
// there at the next start or was reported as not saved.

#include <cstdlib>

#include "engine/core/log.h"
#include "engine/services/data_files.h"
#include "engine/services/settings_store.h"
#include "fuzz/json_mutator.h"
#include "support/test_engine.h"

namespace fuzz {
namespace {

constexpr std::string_view kSave = "settings.db";

std::string SoundSave() {
  const tests::TemporaryFolder folder;
  const engine::Log log(engine::StandardErrorSink());
  {
    engine::SettingsStore store(folder.path(), log);
    store.SetInt("level", 7);
    store.SetFloat("time", 1.5f);
    store.SetString("records", std::string(5000, 'x'));  // Longer than a page.
  }
  return engine::DataFiles(folder.path()).Read(kSave).value();
}

}  // namespace
}  // namespace fuzz

extern "C" size_t LLVMFuzzerCustomMutator(std::uint8_t* data, size_t size, size_t room,
                                          unsigned seed) {
  using namespace fuzz;
  static const std::string sound = SoundSave();
  Dice dice(seed);
  if (dice.OneIn(10)) return LLVMFuzzerMutate(data, size, room);
  if (size < sound.size() || dice.OneIn(2)) size = Deliver(sound, data, room);

  // Pages are mostly empty, and keep their places: it is their two ends that are worth changing.
  constexpr size_t kPage = 4096;
  constexpr size_t kEnd = 192;
  const size_t start = dice.Below(size / kPage) * kPage + (dice.OneIn(2) ? 0 : kPage - kEnd);
  LLVMFuzzerMutate(data + start, kEnd, kEnd);
  return size;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
  using namespace fuzz;
  const tests::TemporaryFolder folder;
  if (engine::DataFiles(folder.path()).Write(kSave, AsText(data, size))) std::abort();

  bool reported = false;
  const engine::Log log([&](engine::LogLevel level, std::string_view text, const auto&) {
    reported |= level == engine::LogLevel::Error && text.find("afresh") == std::string_view::npos;
  });
  engine::SettingsStore(folder.path(), log).SetInt("level", 8);
  if (!reported && engine::SettingsStore(folder.path(), log).GetInt("level") != 8) std::abort();
  return 0;
}
