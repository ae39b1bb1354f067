#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "flow/game_data.h"

namespace playtest {

/// A command could not be carried out.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct SessionOptions {
  engine::EngineOptions engine;  ///< Usually from `vaultrix::GameOptions`.
  engine::DateTime start{};      ///< The local date and time at which the clock starts.
  int framesPerSecond = 60;
  bool draw = false;  ///< Draws every frame off screen and waits for it.
};

/// What some frames really cost.
struct FrameCosts {
  std::vector<float> milliseconds;  ///< One for each frame.
  int drawCalls = 0;                ///< The most in one frame.
};

/// One run of the game on a virtual clock. Like a player, it acts only through touches and focus.
/// It runs as fast as it can, but in real time while a web request is under way.
class Session {
 public:
  static constexpr int kFinger = 0;
  static constexpr engine::Vector2 kMiddle{0.5f, 0.5f};
  static constexpr double kEventLimit = 120;
  static constexpr double kButtonLimit = 15;

  /// Starts the game and runs no frame yet. Throws `ContentError`.
  explicit Session(SessionOptions options);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  /// Quits as a player would.
  ~Session();

  engine::Engine& engine() { return engine_; }
  vaultrix::GameData& gameData();
  engine::VirtualClock& clock() { return clock_; }
  /// The first seed of the game's generator.
  std::int32_t seed() const { return seed_; }
  double frameLength() const { return frameLength_; }

  void RunFrame();
  /// Runs that much unscaled time, rounded up to whole frames.
  void Wait(double seconds);
  /// False when `done` still doesn't hold after `limit` unscaled seconds.
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done, double limit = kEventLimit);
  /// Runs until the event asset of that name is dispatched. Throws `Failure`.
  void Until(std::string_view event, double limit = kEventLimit);

  // The first finger, at fractions of the screen from its bottom left. Each runs the frames in
  // which the game learns of it.
  void Down(engine::Vector2 place = kMiddle);
  void Up();
  void Tap(engine::Vector2 place = kMiddle);
  /// Runs until a touch would reach the usable button of that name, and taps it. Throws `Failure`.
  void Press(std::string_view button);

  /// `pilot` is called before every frame, at no cost to it, and may report touches to the
  /// engine's input. An empty one takes the last away, and lifts its finger.
  void SetPilot(std::function<void()> pilot);

  /// Writes the screen as it is now to a PNG file.
  void Shot(const std::filesystem::path& file);
  /// Of the frames since the last call.
  FrameCosts TakeFrameCosts();

 private:
  struct Screen;

  /// Opened when it is first needed, so that a run that draws nothing needs no graphics at all.
  Screen& screen();
  void DrawFrame();
  void DeliverTouches();
  std::int64_t FramesIn(double seconds) const;

  std::int32_t seed_;
  double frameLength_;
  engine::VirtualClock clock_;
  engine::Engine engine_;
  std::unique_ptr<Screen> screen_;
  std::function<void()> draw_;
  std::function<void()> pilot_;
  FrameCosts costs_;
};

}  // namespace playtest
