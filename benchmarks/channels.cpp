#include "channels/channels.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <new>

#include "channels/types.h"
#include "support/test_engine.h"

namespace {

thread_local size_t allocations = 0;

}  // namespace

// Counted, so that the report can show that a write allocates nothing.
[[gnu::noinline]] void* operator new(size_t size) {
  ++allocations;
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t /*size*/) noexcept {
  std::free(memory);
}

namespace TavikData {
namespace {

class Counter final : public engine::Component {
 public:
  static void Describe(Type<Counter>& type) { type.Field("writer", &Counter::writer); }

  IntWriter writer;
  int heard = 0;

 private:
  void OnCreate() override { writer.BindListener({this, &Counter::Hear}); }
  void Hear(int value) { heard = value; }
};

/// A write to a variable with one listener. Should take at most 20 ns, or 150 ns when it saves.
void WriteThroughWriter(benchmark::State& state, bool save) {
  const tests::TemporaryFolder folder;
  tests::TestEngine game;
  game.options.dataFolder = folder.path();
  game.Register(&RegisterChannelTypes);
  game.Register([](engine::TypeRegistry& types) { types.Add<Counter>("Counter"); });
  game.Put("assets/channels.json",
           fmt::format(R"({{"diamondsNumber": {{"type": "IntVar", "_save": {}}}}})", save));
  game.Open(R"([{"name": "Counter", "components": {"Counter": {"writer": "diamondsNumber"}}}])");
  Counter& counter = game.Get<Counter>("Counter");
  counter.writer.setValue(1);  // The first write makes the setting.

  const size_t before = allocations;
  for ([[maybe_unused]] auto round : state) counter.writer.setValue(1 - counter.heard);
  const size_t made = allocations - before;
  state.counters["allocations"] = static_cast<double>(made);
}
BENCHMARK_CAPTURE(WriteThroughWriter, Plain, false);
BENCHMARK_CAPTURE(WriteThroughWriter, Saving, true);

}  // namespace
}  // namespace TavikData
