/*
 * Drives the engine frame by frame on a virtual clock. Waiting, watching for an event and
 * delivering touches all come down to `RunFrame`, the one place where the clock advances. Touches
 * are queued first and then frames run until none is pending, so a touch command takes game time.
 * The window and renderer are made when first needed.
 */
#include "playtest/session.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <thread>
#include <utility>

#include "channels/channels.h"
#include "engine/content/assets.h"
#include "engine/host/window.h"
#include "engine/render/renderer.h"
#include "engine/services/http_client.h"
#include "engine/services/settings_store.h"
#include "engine/ui/inspection.h"

namespace playtest {

using engine::Vector2;

// The window is declared first, so it exists before the renderer and outlives it.
struct Session::Screen {
  explicit Screen(engine::Engine& engine)
      : window({.width = static_cast<int>(engine.screenSize().x),
                .height = static_cast<int>(engine.screenSize().y),
                .offScreen = true}),
        renderer(engine) {}

  engine::Window window;
  engine::Renderer renderer;
};

Session::Session(SessionOptions options)
    : seed_(options.engine.seed),
      frameLength_(1.0 / options.framesPerSecond),
      clock_(options.start),
      engine_(std::move(options.engine), clock_) {
  engine_.Start();
  if (options.draw) {
    // Made now, so that the first frame's cost doesn't include it.
    screen();
    draw_ = [this] { DrawFrame(); };
  }
}

// Defined here because `Screen` has to be complete where it is destroyed.
Session::~Session() = default;

vaultrix::GameData& Session::gameData() {
  return *engine::Ref(engine_.assets().Find<vaultrix::GameData>("GameData"));
}

void Session::RunFrame() {
  // The pilot acts before the clock moves, so its touches are already queued for this frame.
  if (pilot_) pilot_();
  clock_.Advance(frameLength_);
  const auto start = std::chrono::steady_clock::now();
  engine_.RunFrame(draw_);
  const std::chrono::duration<float, std::milli> cost = std::chrono::steady_clock::now() - start;
  costs_.milliseconds.push_back(cost.count());

  // The virtual clock would make seconds of the milliseconds for which the disk holds saves back.
  while (engine_.settings().busy()) std::this_thread::sleep_for(std::chrono::microseconds(100));
  // A request takes real time, so the frame is stretched to its real length, about 16.7 ms at 60 a
  // second. Otherwise many virtual seconds could pass before the answer.
  if (engine_.http().busy()) {
    std::this_thread::sleep_until(start + std::chrono::duration<double>(frameLength_));
  }
}

void Session::Wait(double seconds) {
  for (auto left = FramesIn(seconds); left > 0; --left) RunFrame();
}

bool Session::RunUntil(const std::function<bool()>& done, double limit) {
  // The test comes before each frame and once more after the last: a condition that already holds
  // costs no frame, and a limit of 0 still tests once.
  for (auto left = FramesIn(limit); !done(); --left) {
    if (left <= 0) return false;
    RunFrame();
  }
  return true;
}

void Session::Until(std::string_view event, double limit) {
  auto* channel = engine_.assets().Find<TavikData::EventVar>(event);
  if (channel == nullptr) throw Failure(fmt::format("there is no event \"{}\"", event));
  bool dispatched = false;
  engine::Owner listening;
  channel->BindListener({&listening, [&] { dispatched = true; }});
  if (!RunUntil([&] { return dispatched; }, limit)) {
    throw Failure(fmt::format("{} was not dispatched within {} s", event, limit));
  }
}

void Session::Down(Vector2 place) {
  // A finger that is down already slides there.
  engine_.input().Move(kFinger, place * engine_.screenSize());
  engine_.input().Press(kFinger, place * engine_.screenSize());
  DeliverTouches();
}

void Session::Up() {
  engine_.input().ReleaseAll();
  DeliverTouches();
}

void Session::Tap(Vector2 place) {
  engine::Input& input = engine_.input();
  input.ReleaseAll();
  // Places are fractions of the screen: (0.5, 0.25) on 1000 by 800 is (500, 200). Press and
  // release are both queued before any frame runs.
  input.Press(kFinger, place * engine_.screenSize());
  input.ReleaseAll();
  DeliverTouches();
}

void Session::Press(std::string_view button) {
  std::optional<Vector2> point;
  const auto reachable = [&] {
    for (const engine::ReachableButton& each : engine::ReachableButtons(engine_)) {
      if (each.name == button) point = each.point;
    }
    return point.has_value();
  };
  if (!RunUntil(reachable, kButtonLimit)) {
    throw Failure(
        fmt::format("no touch reached a usable button \"{}\" within {} s (the view is \"{}\")",
                    button, kButtonLimit, engine::CurrentView(engine_)));
  }
  // No frame has run since the point was found, so it still holds. `Tap` multiplies by the screen
  // size, hence the division.
  Tap(*point / engine_.screenSize());
}

void Session::SetPilot(std::function<void()> pilot) {
  // Lifts whatever the old pilot held down. Without an old pilot, a finger put down by the script
  // stays down.
  if (pilot_) engine_.input().ReleaseAll();
  pilot_ = std::move(pilot);
}

void Session::Shot(const std::filesystem::path& file) {
  screen().renderer.Draw();
  engine::WritePng(screen().renderer.ReadPixels(), file);
}

// Leaves empty costs behind, so the next call covers only the frames since this one.
FrameCosts Session::TakeFrameCosts() { return std::exchange(costs_, {}); }

Session::Screen& Session::screen() {
  if (!screen_) screen_ = std::make_unique<Screen>(engine_);
  return *screen_;
}

void Session::DrawFrame() {
  engine::Renderer& renderer = screen().renderer;
  renderer.Draw();
  // Waits for the drawing to end, so that its time counts in the frame's cost.
  renderer.Finish();
  costs_.drawCalls = std::max(costs_.drawCalls, renderer.drawCalls());
}

void Session::DeliverTouches() {
  // The pilot keeps its hands off meanwhile, or the touches might never end.
  auto pilot = std::exchange(pilot_, {});
  while (engine_.input().pending()) RunFrame();
  pilot_ = std::move(pilot);
}

std::int64_t Session::FramesIn(double seconds) const {
  constexpr double kRounding = 1e-6;
  // Rounds up to whole frames: 0.11 s at 60 a second is 6.6, so 7. The small allowance keeps a
  // quotient like 6.0000000001 from becoming 7.
  return static_cast<std::int64_t>(std::ceil(seconds / frameLength_ - kRounding));
}

}  // namespace playtest
