#pragma once

#include "flow/plix_behavior.h"

namespace vaultrix {

/// Puts fresh remote settings into the registry, downloads the settings file, reads it or the one
/// of an earlier run, and gives each variable its value. `service` must be the one to start it.
Routine RunSettingsSequence(PlixBehavior& service);

}  // namespace vaultrix
