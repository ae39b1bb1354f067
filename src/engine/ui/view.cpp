/*
 * Shows and hides a screen by switching its canvas and fading its group's alpha. `Show` and `Hide`
 * set `shown_` at once and leave the rest to a routine in `change_`, stopping the one before, so
 * that two fades never pull at the same alpha.
 */
#include "engine/ui/view.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/interface.h"

namespace engine {

void View::Describe(Type<View>& type) {
  type.Field("showDelay", &View::showDelay)
      .Field("showDuration", &View::showDuration)
      .Field("hideDuration", &View::hideDuration)
      .Field("whileVisible", &View::whileVisible)
      .Action("Show", &View::Show)
      .Action("Hide", &View::Hide);
}

void View::OnCreate() {
  // Only the canvas goes off this early; the `whileVisible` parts wait for `OnFirstFrame`. A
  // `Show` made before either call sets `shown_`, and the call then leaves the view alone.
  if (!shown_) object().Require<Canvas>().setEnabled(false);
}

void View::OnFirstFrame() {
  if (!shown_) SetVisible(false);
}

void View::Show() {
  shown_ = true;
  change_.Stop();
  change_ = Start(Appear());
}

void View::Hide() {
  shown_ = false;
  change_.Stop();
  change_ = Start(Disappear());
}

Routine View::Appear() {
  // Puts alpha back to 0, so showing a view that is already visible fades it in anew.
  SetVisible(false);
  if (showDelay > 0) co_await engine().ui().After(showDelay);
  SetVisible(true);
  CanvasGroup& group = object().Require<CanvasGroup>();
  group.blocksPointer = true;
  co_await FadeTo(1, showDuration);
  group.interactable = true;
}

Routine View::Disappear() {
  CanvasGroup& group = object().Require<CanvasGroup>();
  group.interactable = group.blocksPointer = false;
  co_await FadeTo(0, hideDuration);
  SetVisible(false);
}

Routine View::FadeTo(float alpha, float duration) {
  CanvasGroup& group = object().Require<CanvasGroup>();
  while (duration > 0 && group.alpha != alpha) {
    co_await NextFrame();
    const float step = engine().ui().delta() / duration;
    // Moves by at most one step and lands exactly on the target, which ends the loop: at 0.9 with
    // a step of 0.2 towards 1, the range is 0.7 to 1.1 and the result 1. A full fade takes
    // `duration`, one from halfway half of that.
    group.alpha = std::clamp(alpha, group.alpha - step, group.alpha + step);
  }
  group.alpha = alpha;
}

void View::SetVisible(bool visible) {
  object().Require<Canvas>().setEnabled(visible);
  CanvasGroup& group = object().Require<CanvasGroup>();
  group.alpha = 0;
  group.interactable = false;
  for (const Ref<SceneObject>& part : whileVisible) {
    if (part) part->setActive(visible);
  }
}

}  // namespace engine
