/*
 * Registers the component types of the interface with the engine's type registry, in a single
 * function that takes the registry from its caller.
 */
#include "presentation/interface/types.h"

#include "engine/content/type_registry.h"
#include "presentation/interface/diamonds/diamonds_number.h"
#include "presentation/interface/diamonds/upgrade_button.h"
#include "presentation/interface/ladder/division_rank.h"
#include "presentation/interface/ladder/player_rank.h"
#include "presentation/interface/ladder/rank_panel.h"
#include "presentation/interface/tavik_events_ui.h"
#include "presentation/interface/widgets/build_number_text.h"
#include "presentation/interface/widgets/hints.h"
#include "presentation/interface/widgets/level_buttons.h"
#include "presentation/interface/widgets/level_status.h"
#include "presentation/interface/widgets/medals.h"
#include "presentation/interface/widgets/popups.h"
#include "presentation/interface/widgets/setting_switch.h"

namespace vaultrix {

// Add is given just a type, neither a name nor an instance, so what the registry learns has to
// come from the type itself, such as the static Describe that the ladder's classes declare. That
// is why the headers are included here.
void RegisterInterfaceTypes(engine::TypeRegistry& types) {
  types.Add<DiamondsNumber>().Add<UpgradeButton>();
  types.Add<DivisionRank>().Add<PlayerRank>().Add<RankPanel>();
  types.Add<BuildNumberText>().Add<LevelNumber>().Add<LevelProgression>();
  types.Add<RestartButton>().Add<SkipButton>().Add<SettingSwitch>().Add<TavikEventsUI>();
  types.Add<UICheckmark>().Add<UICombo>().Add<UIMedals>().Add<UIPlusOne>();
  types.Add<UIPickUpTrampolines>().Add<UITutorial>();
}

}  // namespace vaultrix
