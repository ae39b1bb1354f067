/*
 * Gives tests an engine whose files, clock and log are all in their hands. `options` gathers
 * content, types and settings until `engine` is first called, which builds the engine from them
 * and starts it. Time moves only through `RunFrames`, on which `Run` and `RunUntil` rest, so a
 * test doesn't wait for real seconds. `Open` and `Quit` drop the engine but keep the options, the
 * logged texts and the clock.
 */
#include "support/test_engine.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace tests {
namespace {

using namespace std::chrono_literals;

constexpr engine::DateTime kStart = std::chrono::local_days(2026y / 3 / 1) + 9h;

constexpr const char* kAppSettings = R"({
  "name": "Vaultrix", "version": "1.2.3", "bundleIdentifier": "example.vaultrix",
  "startScene": "scenes/Test",
  "layers": ["Default", "Player", "Obstacle", "Trampoline", "Target", "Diamond"] })";

}  // namespace

TemporaryFolder::TemporaryFolder() {
  // `mkdtemp` writes the final name over the six X in place, so it needs a string that can be
  // changed.
  std::string pattern = std::filesystem::temp_directory_path() / "vaultrix-test-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("No temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // Taking the error code keeps `remove_all` from throwing on a file system error, which would end
  // the program in a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path ShippedContentFolder() { return VAULTRIX_BUILD_CONTENT; }

TestEngine::TestEngine() : clock(kStart) {
  Put("app.json", kAppSettings);
  Put("scenes/Test.json", R"({ "objects": [] })");
  options.culture = "en-US";
  options.logSink = [this](engine::LogLevel level, std::string_view text,
                           const engine::LogOrigin&) {
    // The level is the index: 0 for infos, 1 for warnings, 2 for errors. `at` throws for a level
    // beyond these.
    const std::array lines{&infos, &warnings, &errors};
    lines.at(static_cast<size_t>(level))->emplace_back(text);
  };
}

void TestEngine::Register(std::function<void(engine::TypeRegistry&)> registerTypes) {
  // Wraps the earlier callback in the new one, so types are registered in the order of the calls.
  // The first time there is none to call.
  options.registerTypes = [earlier = options.registerTypes,
                           later = std::move(registerTypes)](engine::TypeRegistry& types) {
    if (earlier) earlier(types);
    later(types);
  };
}

void TestEngine::Open(std::string_view objects) {
  Quit();
  Put("scenes/Test.json", fmt::format(R"({{ "objects": {} }})", objects));
  engine();
}

engine::Engine& TestEngine::engine() {
  if (!engine_) {
    engine_ = std::make_unique<engine::Engine>(options, clock);
    engine_->Start();
  }
  return *engine_;
}

void TestEngine::RunFrames(int count) {
  engine::Engine& running = engine();
  for (int frame = 0; frame < count; ++frame) {
    // The clock moves first, so the frame already sees its own time: 1/60 of a second later by
    // default.
    clock.Advance(1 / framesPerSecond);
    running.RunFrame();
  }
}

void TestEngine::Run(double seconds) {
  // Rounds to the nearest frame: 0.25 seconds at 30 frames per second is 7.5, which runs 8.
  RunFrames(static_cast<int>(std::lround(seconds * framesPerSecond)));
}

bool TestEngine::RunUntil(const std::function<bool()>& done, double limit) {
  const double end = clock.seconds() + limit;
  // `done` is asked before the first frame and once more when the limit is reached. With a limit
  // of 0 it is asked once and no frame runs.
  while (!done()) {
    if (clock.seconds() >= end) return false;
    RunFrames(1);
  }
  return true;
}

engine::SceneObject& TestEngine::Object(std::string_view name) {
  engine::SceneObject* object = engine().scenes().FindObject(name);
  if (object == nullptr) throw std::runtime_error(fmt::format("No object \"{}\"", name));
  return *object;
}

}  // namespace tests
