/*
 * Gathers what the game adds to the engine: its types, group by group, and the options that carry
 * its content folder and the registering function.
 */
#include "app/game.h"

#include "channels/types.h"
#include "flow/types.h"
#include "presentation/feedback/types.h"
#include "presentation/interface/types.h"
#include "race/types.h"

namespace vaultrix {

void RegisterGameTypes(engine::TypeRegistry& types) {
  TavikData::RegisterChannelTypes(types);
  RegisterFlowTypes(types);
  RegisterFeedbackTypes(types);
  RegisterRaceTypes(types);
  RegisterInterfaceTypes(types);
}

engine::EngineOptions GameOptions(const std::filesystem::path& contentFolder) {
  engine::EngineOptions options;
  options.content = engine::ContentFiles(contentFolder);
  // Passes the function itself; nothing is registered here.
  options.registerTypes = &RegisterGameTypes;
#ifndef NDEBUG
  options.developmentBuild = true;
#endif
  return options;
}

}  // namespace vaultrix
