/*
 * Defines the channel family of `GameState` and registers its types for content.
 */
#include "flow/game_state.h"

#include "channels/families/define_family.h"

TAVIK_DEFINE_FAMILY(vaultrix::GameState);

namespace vaultrix {

void RegisterGameStateTypes(engine::TypeRegistry& types) {
  TavikData::RegisterFamily<GameState>(types);
}

}  // namespace vaultrix
