/*
 * Adds the component types of the race to the registry that it is given, in one function that a
 * program calls while setting up its types. A new race type needs an Add here before content can
 * use it by name.
 */
#include "race/types.h"

#include "engine/content/type_registry.h"
#include "race/camera_behavior.h"
#include "race/course/conveyor.h"
#include "race/course/finishline.h"
#include "race/course/springboard.h"
#include "race/course/stairs/ending_stairs.h"
#include "race/course/stairs/ending_step.h"
#include "race/course/target.h"
#include "race/course/trampoline_behavior.h"
#include "race/course/volumes/kill_volume.h"
#include "race/course/volumes/tutorial_volume.h"
#include "race/opponents/bot_username.h"
#include "race/opponents/crown_behavior.h"
#include "race/opponents/flag_list.h"
#include "race/pickups/coins.h"
#include "race/pickups/diamond_behavior.h"
#include "race/pickups/golden_snitch.h"
#include "race/race_manager.h"
#include "race/runners/bot_behavior.h"
#include "race/touch_manager.h"

namespace vaultrix {

void RegisterRaceTypes(engine::TypeRegistry& types) {
  types.Add<TouchManager>().Add<CameraBehavior>().Add<RaceManager>();
  // PlayerBehavior has no include of its own in this file. Its declaration arrives through another
  // header above, so removing one that seems unneeded can break this line.
  types.Add<PlayerBehavior>().Add<BotBehavior>();
  types.Add<TrampolineBehavior>().Add<Target>().Add<Springboard>().Add<Conveyor>();
  types.Add<Finishline>().Add<EndingStairs>().Add<EndingStep>();
  types.Add<KillVolume>().Add<TutorialVolume>();
  types.Add<DiamondBehavior>().Add<Coins>().Add<GoldenSnitch>().Add<GoldenSnitchTrigger>();
  types.Add<FlagList>().Add<BotUsername>().Add<CrownBehavior>();
}

}  // namespace vaultrix
