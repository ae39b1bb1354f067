#pragma once

#include "engine/content/node.h"

namespace playtest {

class Session;

/// What the game shows and holds now, with the cost of the frames since the last call.
engine::Json TakeState(Session& session);

}  // namespace playtest
