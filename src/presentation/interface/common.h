#pragma once

// Small things that several of the interface's components do alike.

#include "flow/engine_names.h"

namespace engine {
class CanvasGroup;
class Tween;
}  // namespace engine

namespace vaultrix {

/// Completes the transform's tweens and makes it pulse, to draw the eye to a change.
void Punch(Transform& transform, float amount = 0.2f, float seconds = 0.5f);

/// Stops the group's tweens and fades it to `alpha` over half a second.
engine::Tween FadeGroup(engine::CanvasGroup& group, float alpha);

/// Where the main camera shows an object, in pixels; the screen's centre when either is missing.
Vector3 ScreenPositionOf(engine::Engine& engine, const engine::Component* subject);

}  // namespace vaultrix
