/*
 * Times an engine frame that has many objects with nothing to do and a steady load of running
 * tweens. The idle objects come from a repeated scene entry, while the moved ones are created in
 * code.
 */
#include "engine/tween/tweens.h"

#include <benchmark/benchmark.h>

#include "support/test_engine.h"

namespace engine {
namespace {

/// A component with no frame call, as most are.
class Idle final : public Component {};

/// Should take at most 0.1 ms.
void FrameOf2000IdleObjectsAnd500Tweens(benchmark::State& state) {
  constexpr int kTweensPerObject = 4;
  tests::TestEngine game;
  game.Register([](TypeRegistry& types) { types.Add<Idle>("Idle"); });
  game.Open(R"([{"components": {"Idle": {}}, "repeat": {"count": 2000, "step": [0, 0, 1]}}])");
  Tweens& tweens = game->tweens();
  // 500 / 4 gives 125 objects, each with a move, a spin, a scale and a shake, so 500 tweens in
  // all.
  for (int i = 0; i < 500 / kTweensPerObject; ++i) {
    Transform& moved = game->scenes().Create("Moved").transform();
    // Every tween here loops forever, so none runs out and later rounds carry the same load as the
    // first.
    tweens.Move(moved, {1, 2, 3}, 1).Loops(kForever, LoopMode::Yoyo);
    tweens.Spin(moved, kUp, 360, 2).Loops(kForever);
    tweens.Scale(moved, Vector3(2), 0.7f).Ease(Easing::OutElastic).Loops(kForever);
    tweens.ShakePosition(moved, {1, 1, 0}, 0.5f).Loops(kForever);
  }
  for ([[maybe_unused]] auto round : state) game.RunFrames(1);
  state.counters["tweens"] = tweens.count();
}
BENCHMARK(FrameOf2000IdleObjectsAnd500Tweens)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
