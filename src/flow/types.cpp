/*
 * Hands the components and assets of the flow to the registry, so that content can name them.
 */
#include "flow/types.h"

#include "engine/content/type_registry.h"
#include "flow/analytics/analytics.h"
#include "flow/data/plix_data.h"
#include "flow/first_frame_calls.h"
#include "flow/game_manager.h"
#include "flow/levels/level_list.h"
#include "flow/levels/level_manager.h"
#include "flow/levels/splash.h"
#include "flow/toolkit/scene_field.h"
#include "flow/zones/textures_manager.h"
#include "flow/zones/zone_manager.h"
#include "flow/zones/zoning_progression.h"

namespace vaultrix {

void RegisterFlowTypes(engine::TypeRegistry& types) {
  // These two groups have registration functions of their own. The classes below are added
  // directly, so a new one needs an entry here before content can name it.
  RegisterGameStateTypes(types);
  RegisterSceneFieldTypes(types);
  types.Add<GameData>().Add<GameManager>().Add<FirstFrameCalls>();
  types.Add<LevelList>().Add<LevelManager>().Add<Splash>();
  types.Add<ZoneManager>().Add<ZoningProgression>().Add<TexturesManager>();
  types.Add<Analytics>().Add<PlixData>();
}

}  // namespace vaultrix
