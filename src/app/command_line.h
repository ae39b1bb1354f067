#pragma once

#include <array>
#include <filesystem>
#include <functional>

namespace CLI {
class App;
}

namespace vaultrix {

/// The command-line options that the game and its tools share.
struct LaunchOptions {
  /// Adds --data-dir, --content, --size and --version, which fill this in.
  void AddTo(CLI::App& command);
  /// The folder that was asked for, or else the shipped one.
  std::filesystem::path ContentFolder() const;

  std::filesystem::path dataFolder;  ///< Empty when not given.
  std::filesystem::path contentFolder;
  std::array<int, 2> size{540, 960};
};

/// Parses the command line, runs `body` and gives the exit status. A mistake in the options or an
/// exception out of `body` becomes one line on standard error and the status 1.
int RunCommandLine(CLI::App& command, int argc, char** argv, const std::function<void()>& body);

/// The whole game, as `main`.
int Play(int argc, char** argv);

}  // namespace vaultrix
