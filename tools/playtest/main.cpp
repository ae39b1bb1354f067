/*
 * Reads the launch options, builds one session from them, and plays the script on standard input,
 * with the states going to standard output. The options are bound to local variables that are
 * filled in by parsing, so all that depends on them happens in the callback given to
 * `RunCommandLine`.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <iomanip>
#include <iostream>
#include <optional>
#include <sstream>

#include "app/command_line.h"
#include "app/game.h"
#include "engine/scene/scenes.h"
#include "playtest/script.h"
#include "playtest/session.h"

namespace playtest {
namespace {

constexpr int kHighestFrameRate = 1000;

/// A data folder that lasts for one run.
class ScratchFolder {
 public:
  // `mkdtemp` writes the final name over the X's in place, so `path_` holds the real folder
  // afterwards and each run gets its own.
  ScratchFolder() : path_(std::filesystem::temp_directory_path() / "vaultrix-playtest-XXXXXX") {
    if (mkdtemp(path_.data()) == nullptr) throw Failure("cannot make a temporary data folder");
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  ~ScratchFolder() {
    // A destructor must not throw, so a folder that can't be removed is left behind.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

engine::DateTime ParseStart(const std::string& text) {
  using namespace std::chrono;
  if (text.empty()) return engine::SystemClock().localNow();
  // The seconds stay at -1 unless they are read, which refuses "2026-03-01T09:00". A day that the
  // month lacks, such as 02-30, gets through the parsing and is caught by `date.ok()`.
  std::tm parts{.tm_sec = -1};
  std::istringstream stream(text);
  stream >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%S");
  const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
  if (!stream || stream.peek() != EOF || parts.tm_sec < 0 || !date.ok()) {
    throw Failure(fmt::format("--now: \"{}\" is no time like 2026-03-01T09:00:00", text));
  }
  return local_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
}

int Main(int argc, char** argv) {
  CLI::App command("Plays the game from a script on standard input; see docs/playtest.md.",
                   "vaultrix-playtest");
  vaultrix::LaunchOptions launch;
  SessionOptions options;
  std::int32_t seed = 1;
  std::string now;
  launch.AddTo(command);
  command.add_option("--seed", seed, "The first seed of the game and of the autopilot (1)");
  command.add_option("--now", now, "The local time at the start, such as 2026-03-01T09:00:00");
  command.add_option("--fps", options.framesPerSecond, "Frames per virtual second (60)")
      ->check(CLI::Range(1, kHighestFrameRate));
  command.add_flag("--draw", options.draw, "Draw every frame off screen and wait for it");

  return vaultrix::RunCommandLine(command, argc, argv, [&] {
    // A reader that has gone is a failure like any other: the game still saves and cleans up.
    std::signal(SIGPIPE, SIG_IGN);
    // Declared before the session, so it is destroyed after it, when nothing uses the folder any
    // more. It stays empty when the user names a folder, which is thus kept.
    std::optional<ScratchFolder> scratch;
    if (launch.dataFolder.empty()) launch.dataFolder = scratch.emplace().path();
    options.start = ParseStart(now);
    // This replaces all the engine's options, so the single ones have to be set after it.
    options.engine = vaultrix::GameOptions(launch.ContentFolder());
    options.engine.dataFolder = launch.dataFolder;
    options.engine.seed = seed;
    options.engine.screenSize = {launch.size[0], launch.size[1]};
    Session session(std::move(options));
    session.engine().scenes().CheckAll();
    RunScript(session, std::cin, std::cout);
  });
}

}  // namespace
}  // namespace playtest

int main(int argc, char** argv) { return playtest::Main(argc, argv); }
