/*
 * Turns the command line into a running game. `Play` declares the shared options on a parser and
 * passes the launch itself as a body to `RunCommandLine`, which parses first, then runs the body
 * and turns any outcome into an exit status.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <random>

#include "app/game.h"
#include "engine/host/folders.h"
#include "engine/host/host.h"

namespace vaultrix {
namespace {

constexpr int kSmallestSide = 16;
constexpr int kLargestSide = 8192;

}  // namespace

void LaunchOptions::AddTo(CLI::App& command) {
  command.set_version_flag("--version", command.get_name() + " " VAULTRIX_VERSION);
  command.add_option("--data-dir", dataFolder, "The folder that progress is saved in")
      ->option_text("DIR");
  command.add_option("--content", contentFolder, "The content folder, if not the shipped one")
      ->option_text("DIR")
      ->check(CLI::ExistingDirectory);
  // The delimiter splits one argument into the two sides: `720x1280` fills `size` with 720 and
  // 1280. The range check applies to each side.
  command.add_option("--size", size, "The size of the screen (540x960)")
      ->option_text("WxH")
      ->delimiter('x')
      ->check(CLI::Range(kSmallestSide, kLargestSide));
}

std::filesystem::path LaunchOptions::ContentFolder() const {
  return contentFolder.empty() ? engine::ProgramContentFolder() : contentFolder;
}

int RunCommandLine(CLI::App& command, int argc, char** argv, const std::function<void()>& body) {
  try {
    command.parse(argc, argv);
    body();
    // `--help` and `--version` end the parse by throwing this, and `exit` prints the answer. It
    // derives from `std::exception`, so it has to be caught before the handler below, which would
    // report it as an error.
    return 0;
  } catch (const CLI::Success& answered) {
    return command.exit(answered);
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", command.get_name(), error.what());
    return 1;
  }
}

int Play(int argc, char** argv) {
  CLI::App command("A one-touch race on trampolines.", "vaultrix");
  LaunchOptions launch;
  launch.AddTo(command);
  // The options are read inside the body because `launch` is filled only once the parse is done.
  return RunCommandLine(command, argc, argv, [&] {
    engine::EngineOptions options = GameOptions(launch.ContentFolder());
    options.dataFolder =
        launch.dataFolder.empty() ? engine::UserDataFolder("vaultrix") : launch.dataFolder;
    // A new seed for each launch; the cast keeps all 32 bits, so it may be negative.
    options.seed = static_cast<std::int32_t>(std::random_device()());
    engine::RunInWindow({.title = "Vaultrix", .width = launch.size[0], .height = launch.size[1]},
                        std::move(options));
  });
}

}  // namespace vaultrix
