#pragma once

#include <array>

#include "channels/families/declare_family.h"

namespace vaultrix {

/// Where the game stands. Only `Playing` and `Menu` are ever set.
enum class GameState { Playing, Loading, Loaded, Menu };

constexpr auto MemberNames(GameState) { return std::array{"Playing", "Loading", "Loaded", "Menu"}; }

/// Lets content name `GameStateVar` and the rest of its family.
void RegisterGameStateTypes(engine::TypeRegistry& types);

}  // namespace vaultrix

TAVIK_DECLARE_FAMILY(GameState, vaultrix::GameState);

namespace vaultrix {

using TavikData::GameStateReader;
using TavikData::GameStateVar;
using TavikData::GameStateWriter;

}  // namespace vaultrix
