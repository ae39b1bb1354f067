#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// The content that was built with the running program: `content/` beside its `bin/`.
std::filesystem::path ProgramContentFolder();
/// The application's own folder among the user's data, which this makes. Throws `HostError`.
std::filesystem::path UserDataFolder(const std::string& application);

}  // namespace engine
