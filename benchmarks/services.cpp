#include <benchmark/benchmark.h>

#include "engine/services/culture.h"
#include "engine/services/settings_store.h"
#include "support/test_engine.h"

namespace {

/// A store on disk that holds about as many keys as a long-played save.
struct Save {
  Save() {
    for (int i = 0; i < 100; ++i) store.SetInt("Level " + std::to_string(i), i);
  }

  tests::TemporaryFolder folder;
  engine::Log log{engine::StandardErrorSink()};
  engine::SettingsStore store{folder.path(), log};
};

void SettingWrite(benchmark::State& state) {
  Save save;
  int diamonds = 0;
  for (auto _ : state) save.store.SetInt("_plixdiamondsNumber", ++diamonds % 1000);
}
BENCHMARK(SettingWrite);

/// What a frame pays for committing so many bytes; a full record buffer has about 170,000. The
/// rounds are few enough to start no checkpoint, during which a frame would pay nothing.
void SettingsCommit(benchmark::State& state) {
  Save save;
  int second = 0;
  for (auto _ : state) {
    ++second;
    save.store.SetString("text", std::string(state.range(0), second % 2 == 0 ? 'a' : 'b'));
    save.store.EndFrame(second);
  }
}
BENCHMARK(SettingsCommit)->Arg(10)->Arg(170'000)->Iterations(20)->Unit(benchmark::kMicrosecond);

void DateRoundTrip(benchmark::State& state) {
  const engine::Culture culture("en-US");
  for (auto _ : state) benchmark::DoNotOptimize(culture.ParseDateTime(culture.FormatDateTime({})));
}
BENCHMARK(DateRoundTrip);

}  // namespace
