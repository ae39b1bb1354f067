// What each shipped view costs to draw at 540x960, with the world switched off.

#include <benchmark/benchmark.h>

#include "app/game.h"
#include "engine/picture/camera.h"
#include "engine/picture/picture.h"
#include "engine/scene/scenes.h"
#include "engine/ui/drawing/typeface.h"
#include "engine/ui/view.h"
#include "playtest/session.h"
#include "support/test_engine.h"

namespace {

/// An empty name shows no view, which leaves the diamond counter on a cleared screen.
void DrawView(benchmark::State& state, const char* name) {
  playtest::SessionOptions options{.engine = vaultrix::GameOptions(tests::ShippedContentFolder()),
                                   .draw = true};
  options.engine.logSink = [](auto&&...) {};
  playtest::Session session(options);
  engine::Engine& engine = session.engine();
  session.gameData().diamondsNumber.setValue(500);
  session.Until("onLevelLoaded");
  engine.picture().mainCamera()->setEnabled(false);
  session.Until("onGameStart");
  for (engine::View* view : engine.scenes().FindAll<engine::View>()) {
    view->name() == name ? view->Show() : view->Hide();
  }
  session.Wait(2);
  session.TakeFrameCosts();

  for ([[maybe_unused]] auto frame : state) session.RunFrame();
  state.counters["drawCalls"] = session.TakeFrameCosts().drawCalls;
}

/// Paid once for each letter, in the frame that first shows it.
void RenderLetter(benchmark::State& state) {
  const engine::Typeface typeface{engine::ContentFiles(tests::ShippedContentFolder())};
  for ([[maybe_unused]] auto letter : state) benchmark::DoNotOptimize(typeface.Render('R'));
}

/// The CPU column adds up all the software renderer's threads.
void OverFrames(benchmark::internal::Benchmark* benchmark) {
  benchmark->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->Iterations(120);
}

BENCHMARK_CAPTURE(DrawView, None, "")->Apply(OverFrames);
BENCHMARK_CAPTURE(DrawView, Main, "Main")->Apply(OverFrames);
BENCHMARK_CAPTURE(DrawView, Game, "Game")->Apply(OverFrames);
BENCHMARK_CAPTURE(DrawView, Win, "Win")->Apply(OverFrames);
BENCHMARK_CAPTURE(DrawView, Fail, "Fail")->Apply(OverFrames);
BENCHMARK_CAPTURE(DrawView, Rank, "Rank")->Apply(OverFrames);
BENCHMARK(RenderLetter)->Unit(benchmark::kMillisecond);

}  // namespace
