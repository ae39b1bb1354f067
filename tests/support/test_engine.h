#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/assets.h"
#include "engine/content/type_registry.h"
#include "engine/engine.h"
#include "engine/scene/scenes.h"

namespace tests {

/// A folder that is removed with everything in it when this goes.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// The content folder of the build, with its fonts and flags.
std::filesystem::path ShippedContentFolder();

/// An engine on a virtual clock, with content from memory and a log that tests can read. Set
/// `options` and put files first; the engine starts when it is first needed.
class TestEngine {
 public:
  TestEngine();
  TestEngine(const TestEngine&) = delete;
  TestEngine& operator=(const TestEngine&) = delete;
  ~TestEngine() { Quit(); }

  /// Adds a content file.
  void Put(std::string path, std::string text) {
    options.content.Put(std::move(path), std::move(text));
  }
  /// Registers classes beside those registered so far.
  void Register(std::function<void(engine::TypeRegistry&)> registerTypes);
  /// Starts the engine on a scene of `objects`, a JSON list. Throws `ContentError`.
  void Open(std::string_view objects);
  /// Drops the engine. The next use starts another with the same options and clock.
  void Quit() { engine_.reset(); }

  engine::Engine& engine();
  engine::Engine* operator->() { return &engine(); }

  void RunFrames(int count);
  /// Runs frames for that many unscaled seconds.
  void Run(double seconds);
  /// False when `done` still doesn't hold after `limit` seconds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double limit = 30);

  /// These throw when there is no such thing.
  engine::SceneObject& Object(std::string_view name);
  template <class T>
  T& Get(std::string_view objectName) {
    return Object(objectName).Require<T>();
  }
  template <class T>
  T& Asset(std::string_view name) {
    return *engine::Ref<T>(engine().assets().Find<T>(name));
  }

  engine::EngineOptions options;
  engine::VirtualClock clock;  ///< Starts at 2026-03-01 09:00.
  double framesPerSecond = 60;
  /// The texts logged so far, by level.
  std::vector<std::string> infos, warnings, errors;

 private:
  std::unique_ptr<engine::Engine> engine_;
};

}  // namespace tests
