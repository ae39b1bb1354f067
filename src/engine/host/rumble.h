#pragma once

#include <memory>

#include "engine/services/haptics.h"

namespace engine {

/// The device's first vibration motor, or null when it has none.
std::shared_ptr<Haptics> OpenRumbleMotor();

}  // namespace engine
