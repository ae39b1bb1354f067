// The whole game on its heaviest levels, played by the autopilot from the menu to the next menu.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>

#include "app/game.h"
#include "engine/services/settings_store.h"
#include "playtest/autopilot/autopilot.h"
#include "playtest/session.h"
#include "support/test_engine.h"

namespace {

/// The level numbers that load the most objects; a bonus level triples its diamonds.
constexpr std::array kHeaviestLevels{7, 14, 21, 28};
constexpr double kStartUpSeconds = 5;

playtest::SessionOptions OptionsFor(const std::filesystem::path& dataFolder, bool draw) {
  playtest::SessionOptions options{.engine = vaultrix::GameOptions(tests::ShippedContentFolder()),
                                   .start = engine::SystemClock().localNow(),
                                   .draw = draw};
  options.engine.dataFolder = dataFolder;
  options.engine.logSink = [](auto&&...) {};
  return options;
}

/// The frames from the menu after start-up to the load of the next level, saves included.
playtest::FrameCosts PlayLevel(int levelNumber, bool draw) {
  const tests::TemporaryFolder folder;
  const playtest::SessionOptions options = OptionsFor(folder.path(), draw);
  const engine::Log log(options.engine.logSink);
  engine::SettingsStore(folder.path(), log).SetInt("_plixlevelNumber", levelNumber);

  playtest::Session session(options);
  session.Wait(kStartUpSeconds);
  session.TakeFrameCosts();
  session.Press("Play");
  session.SetPilot(playtest::Autopilot(session.gameData(), session.seed(), 0));
  session.Until("onLevelComplete");
  session.SetPilot({});
  session.Press("Next");
  if (session.gameData().gameInstance.isBotLevel) session.Press("Next");
  session.Until("onLevelLoaded");
  session.Wait(1);
  return session.TakeFrameCosts();
}

/// The most memory that the program has held so far, in MiB.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024;
}

/// The peak is the whole program's, so the undrawn races have to run first. It is given after the
/// first race too, since memory that one start leaves behind raises the peak of the next.
void Races(benchmark::State& state, bool draw) {
  std::vector<float> frames;
  int drawCalls = 0;
  double firstPeak = 0;
  for ([[maybe_unused]] auto _ : state) {
    for (const int level : kHeaviestLevels) {
      const playtest::FrameCosts costs = PlayLevel(level, draw);
      frames.insert(frames.end(), costs.milliseconds.begin(), costs.milliseconds.end());
      drawCalls = std::max(drawCalls, costs.drawCalls);
      if (firstPeak == 0) firstPeak = PeakMegabytes();
    }
  }
  std::sort(frames.begin(), frames.end());
  state.counters["medianMs"] = frames[frames.size() / 2];
  state.counters["p99Ms"] = frames[frames.size() * 99 / 100];
  state.counters["worstMs"] = frames.back();
  state.counters["drawCalls"] = drawCalls;
  state.counters["firstPeakMB"] = firstPeak;
  state.counters["peakMB"] = PeakMegabytes();
}
BENCHMARK_CAPTURE(Races, Undrawn, false)->Iterations(1)->Unit(benchmark::kSecond);

/// What a launch does before its first picture, but for loading the program itself. Once, since a
/// second time would find the graphics driver loaded.
void LaunchToFirstFrame(benchmark::State& state) {
  const tests::TemporaryFolder folder;
  std::optional<playtest::Session> session;
  for ([[maybe_unused]] auto _ : state) {
    session.emplace(OptionsFor(folder.path(), /*draw=*/true));
    session->engine().scenes().CheckAll();
    session->RunFrame();
  }
}
BENCHMARK(LaunchToFirstFrame)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(Races, Drawn, true)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
