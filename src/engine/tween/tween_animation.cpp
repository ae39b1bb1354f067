/*
 * Turns settings made in content into one running tween. Play ends the previous tween, asks the
 * derived class for a new one through MakeTween, adds the shared timing to it and keeps the handle
 * in tween_, which Stop later uses to undo it. TransformAnimation supplies the tween that moves,
 * turns, scales or punches.
 */
#include "engine/tween/tween_animation.h"

#include "engine/engine.h"
#include "engine/scene/transform.h"
#include "engine/tween/tweens.h"

namespace engine {

void TweenAnimation::Describe(Type<TweenAnimation>& type) {
  type.Field("duration", &TweenAnimation::duration)
      .Field("delay", &TweenAnimation::delay)
      .Field("ease", &TweenAnimation::ease)
      .Field("loops", &TweenAnimation::loops)
      .Field("loopMode", &TweenAnimation::loopMode)
      .Field("unscaled", &TweenAnimation::unscaled)
      .Field("autoPlay", &TweenAnimation::autoPlay)
      .Field("onComplete", &TweenAnimation::onComplete)
      .Action("Play", &TweenAnimation::Play)
      .Action("Stop", &TweenAnimation::Stop);
}

void TweenAnimation::OnEnable() {
  if (autoPlay) Play();
}

void TweenAnimation::Play() {
  // Has to come before MakeTween, which may write the start value at once. Undone afterwards, the
  // old tween would overwrite that value, and a relative tween replayed halfway would start from
  // the halfway point and drift.
  Stop();
  tween_ = MakeTween(engine().tweens())
               .OwnedBy(*this)
               .Delay(delay)
               .Ease(ease)
               .Loops(loops, loopMode)
               .Unscaled(unscaled)
               .OnComplete([this] { onComplete.Invoke(); });
}

void TweenAnimation::Stop() { tween_.Undo(); }

void TransformAnimation::Describe(Type<TransformAnimation>& type) {
  type.Base<TweenAnimation>()
      .Field("kind", &TransformAnimation::kind)
      .Field("target", &TransformAnimation::target)
      .Field("to", &TransformAnimation::to)
      .Field("from", &TransformAnimation::from)
      .Field("relative", &TransformAnimation::relative);
}

Tween TransformAnimation::MakeTween(Tweens& tweens) {
  Transform& moved = target ? *target : transform();
  if (kind == Kind::Move) {
    if (from) moved.setLocalPosition(*from);
    return tweens.LocalMove(moved, to, duration).Relative(relative);
  }
  if (kind == Kind::Rotate) {
    if (!from) return tweens.LocalTurn(moved, to, duration).Relative(relative);
    // By the difference, since an angle such as -10 reads back as 350.
    moved.setLocalRotation(FromEuler(*from));
    // From -10 to 90 gives a turn of +100, which ends at 90. Counted from the 350 that is read
    // back, an absolute 90 would turn 260 degrees the other way.
    return tweens.LocalTurn(moved, relative ? to : to - *from, duration).Relative();
  }
  if (from) moved.setLocalScale(*from);
  // A punch swings back to its start, so `relative` has no part in it.
  return kind == Kind::Punch ? tweens.PunchScale(moved, to, duration)
                             : tweens.Scale(moved, to, duration).Relative(relative);
}

}  // namespace engine
