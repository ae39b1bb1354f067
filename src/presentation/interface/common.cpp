/*
 * Starts pulses and fades on the engine's tweens, clearing older tweens of the same target first,
 * and finds where an object appears on the screen.
 */
#include "presentation/interface/common.h"

#include "engine/picture/camera.h"
#include "engine/picture/picture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/tweens.h"

namespace vaultrix {

void Punch(Transform& transform, float amount, float seconds) {
  engine::Tweens& tweens = transform.object().engine().tweens();
  // Completing brings a running pulse to its end, so the next one doesn't start from a scale
  // caught halfway.
  tweens.Complete(transform);
  tweens.PunchScale(transform, Vector3(amount), seconds);
}

engine::Tween FadeGroup(engine::CanvasGroup& group, float alpha) {
  constexpr float kFadeSeconds = 0.5f;
  // Stopped rather than completed, so the group keeps the alpha it has reached instead of jumping
  // to the old goal.
  group.engine().tweens().Stop(group);
  return TweenAlpha(group, alpha, kFadeSeconds);
}

Vector3 ScreenPositionOf(engine::Engine& engine, const engine::Component* subject) {
  const engine::Camera* camera = engine.picture().mainCamera();
  if (subject == nullptr || camera == nullptr) return {engine.screenSize() / 2.0f, 0};
  return camera->WorldToScreen(subject->transform().position());
}

}  // namespace vaultrix
