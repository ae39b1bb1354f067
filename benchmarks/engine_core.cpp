/*
 * Times two parts of the engine's core. One benchmark dispatches through a relay to eight bound
 * listeners, and the other loads a generated scene file from a test engine's content and runs
 * frames until the load is over. The scene text is put together once before the timed loop, so a
 * round pays for reading and building it but not for writing it.
 */
#include <benchmark/benchmark.h>

#include <array>

#include "engine/core/relay.h"
#include "support/test_engine.h"

namespace engine {
namespace {

struct Counter : Owner {
  void Add(int amount) { total += amount; }
  std::int64_t total = 0;
};

void DispatchToEightListeners(benchmark::State& state) {
  std::array<Counter, 8> counters;
  Relay<int> relay;
  for (Counter& counter : counters) relay.Bind({&counter, &Counter::Add});
  // Each round adds 1 to all eight totals, and reading one total afterwards keeps the compiler
  // from dropping the work.
  for ([[maybe_unused]] auto _ : state) relay.Dispatch(1);
  benchmark::DoNotOptimize(counters[0].total);
}
BENCHMARK(DispatchToEightListeners);

struct Marker final : Component {
  static void Describe(Type<Marker>& type) {
    type.Field("size", &Marker::size).Field("body", &Marker::body);
  }
  Vector3 size{1};
  Ref<Transform> body;
};

/// Reading, building and creating: half the objects are written out and half come from a template.
void LoadSceneOfAThousandObjects(benchmark::State& state) {
  tests::TestEngine game;
  game.Register([](TypeRegistry& types) { types.Add<Marker>(); });
  game.Put("templates/piece.json", R"({ "components": { "Marker": { "body": "Body" } },
    "children": [{ "name": "Body", "components": { "Marker": {} } }] })");
  // Each of the 250 copies is a piece with one child, which makes 500 objects; the 500 blocks
  // below bring the scene to 1000.
  std::string objects = R"({ "template": "piece", "repeat": { "count": 250, "step": [0, 0, 1] } })";
  for (int i = 0; i < 500; ++i) {
    objects += fmt::format(R"(, {{ "name": "Block", "position": [0, 1, {}],
      "components": {{ "Marker": {{ "size": [1, 2, 3] }} }} }})",
                           i);
  }
  // Only the format string needs doubled braces; those inside `objects` arrive as an argument and
  // are copied as they are.
  game.Put("levels/big.json", fmt::format(R"({{ "objects": [{}] }})", objects));

  Scenes& scenes = game->scenes();
  for ([[maybe_unused]] auto _ : state) {
    scenes.Load("levels/big");
    while (scenes.busy()) game.RunFrames(1);
    // The unloading and the frame after it stay out of the measured time, and they let the next
    // round load the same scene again.
    state.PauseTiming();
    scenes.Unload(*scenes.FindByName("big"));
    game.RunFrames(1);
    state.ResumeTiming();
  }
}
BENCHMARK(LoadSceneOfAThousandObjects)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace engine
