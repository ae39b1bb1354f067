#pragma once

// What game code needs of the channels: value readers and writers, and event references.
//
//   gameData->levelNumber.setValue(gameData->levelNumber.value() + 1);
//   gameData->levelNumber.BindListener({this, &LevelLabel::OnChanged}, /*callNow=*/true);
//   gameData->onLevelStart.Dispatch();

#include "channels/families/families.h"
#include "channels/references/event_reference.h"
