#pragma once

#include <string>
#include <vector>

#include "engine/content/node.h"
#include "engine/core/math.h"

namespace vaultrix {

/// A change of the touch state during a level, or the computer runner's finish.
struct TouchData {
  float time = 0;          ///< Seconds into the level.
  int value = 0;           ///< 1 for a touch down, 0 for up.
  engine::Vector3 pos{0};  ///< Where the runner was.
  bool isBot = false;
};

/// What it takes to replay one attempt at a level. Most of it is noted at the level's start.
struct LevelAnalytics {
  std::string levelName;  ///< The scene's name without spaces.
  int levelNumber = 0;
  std::vector<TouchData> touchData;  ///< In order of time.
  std::string deviceId;
  bool hasGoldenSnitch = false;
  float timeScale = 0;
  int trampolineCount = 0;
  int consecutiveFailed = 0;
  std::string levelPath;
  bool lostAgainstBot = false;
  float winRate = 0;  ///< 0..1; not a number until a level has ended.
  int retentionDay = 0;
  bool win = false;
  float duration = 0;  ///< Seconds.
};

engine::Json ToJson(const LevelAnalytics& record);

}  // namespace vaultrix
