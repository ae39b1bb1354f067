#pragma once

// What a player could see and touch right now, worked out without drawing.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Engine;

struct ReachableButton {
  std::string name;  ///< Of its object.
  Vector2 point{0};  ///< A screen pixel at which a touch reaches it.
};

/// The name of the topmost shown view; empty when there is none.
std::string CurrentView(Engine& engine);
/// The usable buttons that a touch would reach, the hindmost first.
std::vector<ReachableButton> ReachableButtons(Engine& engine);
/// The plain text of every label in sight: those in the world, then those on the screen.
std::vector<std::string> VisibleTexts(Engine& engine);

}  // namespace engine
