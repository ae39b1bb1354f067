#include "engine/host/host.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <functional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/host/events.h"
#include "engine/host/rumble.h"
#include "engine/render/renderer.h"
#include "engine/scene/scenes.h"

namespace engine {
namespace {

/// A signal handler can reach nothing but a global.
volatile std::sig_atomic_t askedToEnd = 0;

void CatchEndSignals() {
  for (const int signal : {SIGINT, SIGTERM, SIGHUP})
    std::signal(signal, [](int) { askedToEnd = 1; });
}

/// Keeps log lines back until it is released, so that a start that fails says only why.
class HeldLog {
 public:
  explicit HeldLog(LogSink sink) : sink_(std::move(sink)) {}

  void Write(LogLevel level, std::string_view text, const LogOrigin& origin) {
    if (released_) return sink_(level, text, origin);
    held_.push_back(
        {level, std::string(text), std::string(origin.tag), std::string(origin.context)});
  }
  void Release() {
    released_ = true;
    for (const Line& line : std::exchange(held_, {})) {
      sink_(line.level, line.text, {line.tag, line.context});
    }
  }

 private:
  struct Line {
    LogLevel level;
    std::string text, tag, context;
  };

  LogSink sink_;
  std::vector<Line> held_;
  bool released_ = false;
};

/// Sleeps away what is left of each frame. A late frame is not made up for.
class FramePacer {
 public:
  void Wait(int framesPerSecond) {
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond;
    due_ = std::max(due_ + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(due_);
  }

 private:
  std::chrono::steady_clock::time_point due_ = std::chrono::steady_clock::now();
};

}  // namespace

void RunInWindow(const WindowOptions& windowOptions, EngineOptions options) {
  CatchEndSignals();
  Window window(windowOptions);
  HeldLog log(std::move(options.logSink));
  options.logSink = std::bind_front(&HeldLog::Write, &log);
  options.screenSize = window.pixelSize();
  options.haptics = OpenRumbleMotor();

  const SystemClock clock;
  Engine engine(std::move(options), clock);
  engine.scenes().CheckAll();
  engine.Start();
  Renderer renderer(engine);

  const std::function<void()> draw = [&] {
    if (window.minimized()) return;
    renderer.Draw();
    window.Present();
  };
  for (FramePacer pacer; askedToEnd == 0 && PumpEvents(window, engine);) {
    engine.RunFrame(draw);
    log.Release();  // Only now, since fonts and shaders are opened by the first frame.
    const int target = engine.time().targetFrameRate();
    pacer.Wait(target > 0 ? target : window.refreshRate());
  }
}

}  // namespace engine
