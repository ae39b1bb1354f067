#pragma once

// The layers by which the race sorts objects and contacts. They are listed in app.json.

#include <string_view>

namespace vaultrix {

inline constexpr std::string_view kDefaultLayer = "Default";  ///< Whatever can be stood on.
inline constexpr std::string_view kPlayerLayer = "Player";    ///< Both runners, and nothing else.
inline constexpr std::string_view kObstacleLayer = "Obstacle";
inline constexpr std::string_view kTrampolineLayer = "Trampoline";  ///< Lying on the course.
inline constexpr std::string_view kTargetLayer = "Target";
inline constexpr std::string_view kCarriedLayer = "Diamond";  ///< Collected trampolines.

}  // namespace vaultrix
