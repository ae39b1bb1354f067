#pragma once

#include <filesystem>

#include "engine/engine.h"

namespace vaultrix {

/// Registers every component and asset of the game.
void RegisterGameTypes(engine::TypeRegistry& types);

/// What makes an engine this game, whoever hosts it.
engine::EngineOptions GameOptions(const std::filesystem::path& contentFolder);

}  // namespace vaultrix
