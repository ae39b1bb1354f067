#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/content/content_files.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/input/input.h"

namespace engine {

class Assets;
class ComponentCalls;
class Culture;
class DataFiles;
class DesignAnalytics;
class Device;
class Figures;
class Haptics;
class HttpClient;
class Interface;
class Layers;
class Particles;
class Physics;
class Picture;
class PublisherAnalytics;
class Routines;
class SaveStore;
class Scenes;
class SettingsStore;
class Templates;
class Tweens;
class TypeRegistry;
struct AppSettings;
struct Services;

/// What an engine is started with.
struct EngineOptions {
  ContentFiles content;
  /// The application's private folder. Empty keeps the settings in memory and stores no file.
  std::filesystem::path dataFolder;
  /// Adds the application's components and assets to the engine's own.
  std::function<void(TypeRegistry&)> registerTypes;
  LogSink logSink = StandardErrorSink();
  std::int32_t seed = 1;             ///< First seed of the game's generator.
  Vector2 screenSize{540, 960};      ///< At the start, in pixels.
  std::string culture;               ///< Such as "de-DE". Empty follows `LC_ALL` or `LANG`.
  std::shared_ptr<Haptics> haptics;  ///< The vibration motor, if there is one.
  bool inEditor = false;
  bool developmentBuild = false;
};

/// Owns every service and runs the frame. It needs no window: a host feeds it time and touches, and
/// a renderer only reads its scenes. It is no singleton, but all engines share one thread.
class Engine {
 public:
  /// Loads the assets and templates, and throws `ContentError` at the first mistake in them.
  /// `clock` must outlive the engine.
  Engine(EngineOptions options, const Clock& clock);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  /// Quits: destroys the scenes, disables the assets and saves the settings.
  ~Engine();

  /// Opens the start-up scene. Throws `ContentError`.
  void Start();
  /// Runs one frame, up to the clock's present time. `draw` is called when the picture is ready.
  void RunFrame(const std::function<void()>& draw = {});

  bool focused() const { return focused_; }
  void setFocused(bool focused);

  /// In pixels. The host keeps it up to date.
  Vector2 screenSize() const { return options_.screenSize; }
  void setScreenSize(Vector2 size) { options_.screenSize = size; }
  Input& input() { return input_; }

  bool inEditor() const { return options_.inEditor; }
  bool developmentBuild() const { return options_.developmentBuild; }

  const Log& log() const { return log_; }
  Time& time() { return time_; }
  /// The game's generator: its draws decide how a run plays out.
  Random& random() { return random_; }
  /// For particles, shakes and whatever else is only seen, so that it can't change a run.
  Random& effectsRandom() { return effectsRandom_; }

  SettingsStore& settings();
  DataFiles& files();
  HttpClient& http();
  SaveStore& saveStore();
  const Culture& culture() const;
  Device& device();
  Haptics& haptics();
  DesignAnalytics& designAnalytics();
  PublisherAnalytics& publisherAnalytics();

  const ContentFiles& content() const { return options_.content; }
  const AppSettings& app() const { return *app_; }
  const TypeRegistry& types() const { return *types_; }
  const Layers& layers() const { return *layers_; }
  Assets& assets() { return *assets_; }
  Templates& templates() { return *templates_; }
  Scenes& scenes() { return *scenes_; }
  Figures& figures() { return *figures_; }
  Particles& particles() { return *particles_; }
  Picture& picture() { return *picture_; }
  Routines& routines() { return *routines_; }
  Tweens& tweens() { return *tweens_; }
  Physics& physics() { return *physics_; }
  Interface& ui() { return *ui_; }
  ComponentCalls& componentCalls() { return *componentCalls_; }

 private:
  void LoadContent();
  void RunPhysicsSteps();

  EngineOptions options_;
  Log log_;
  Time time_;
  Random random_;
  Random effectsRandom_;
  Input input_;
  bool focused_ = true;

  std::unique_ptr<TypeRegistry> types_;
  std::unique_ptr<AppSettings> app_;
  std::unique_ptr<Layers> layers_;

  // Services and systems stand here, so that they outlive the assets and scenes that use them.
  std::unique_ptr<Figures> figures_;
  std::unique_ptr<Particles> particles_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<Picture> picture_;
  std::unique_ptr<Routines> routines_;
  std::unique_ptr<Tweens> tweens_;
  std::unique_ptr<Physics> physics_;
  std::unique_ptr<Interface> ui_;
  std::unique_ptr<ComponentCalls> componentCalls_;

  std::unique_ptr<Assets> assets_;
  std::unique_ptr<Templates> templates_;
  std::unique_ptr<Scenes> scenes_;
};

}  // namespace engine
