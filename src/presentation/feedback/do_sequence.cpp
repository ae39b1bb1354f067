/*
 * Builds a looping tween sequence from a list of steps set in content. The start pose is saved at
 * creation; playing then begins on the first frame, on enabling or through the action, according
 * to the settings. Each Play finishes earlier tweens, may restore the start pose, and builds the
 * sequence afresh, so edited steps take effect at the next Play.
 */
#include "presentation/feedback/do_sequence.h"

#include "engine/tween/tweens.h"

namespace vaultrix {

void DOData::Describe(engine::Type<DOData>& type) {
  type.Field("type", &DOData::type)
      .Field("value", &DOData::value)
      .Field("isRelative", &DOData::isRelative)
      .Field("duration", &DOData::duration)
      .Field("delay", &DOData::delay)
      .Field("ease", &DOData::ease)
      .Field("overshoot", &DOData::overshoot);
}

void DOSequence::Describe(engine::Type<DOSequence>& type) {
  type.Base<PlixBehavior>()
      .Field("target", &DOSequence::target)
      .Field("sequence", &DOSequence::sequence)
      .Field("loopType", &DOSequence::loopType)
      .Field("playOnStart", &DOSequence::playOnStart)
      .Field("playOnEnable", &DOSequence::playOnEnable)
      .Field("startOnPlaying", &DOSequence::startOnPlaying)
      .Field("resetTransformOnPlay", &DOSequence::resetTransformOnPlay)
      .Field("timeScaleIndependent", &DOSequence::timeScaleIndependent)
      .Field("StartDelay", &DOSequence::StartDelay)
      .Field("updateType", &DOSequence::updateType)
      .Action("Play", &DOSequence::Play);
}

void DOSequence::OnCreate() {
  // Position and rotation are saved in world terms but the scale in local ones, and Play restores
  // them the same way.
  _startPos = transform().position();
  _startRot = engine::ToEuler(transform().rotation());
  _startScale = transform().localScale();
}

void DOSequence::OnFirstFrame() {
  if (playOnStart) Start(PlayRoutine());
}

void DOSequence::OnEnable() {
  // Plays at once: the start delay and the wait for the playing state apply only to the
  // first-frame route.
  if (playOnEnable) Play();
}

Routine DOSequence::PlayRoutine() {
  // A positive delay takes precedence, and `startOnPlaying` is then not looked at.
  if (StartDelay > 0) {
    co_await Seconds(StartDelay);
  } else if (startOnPlaying) {
    co_await Until([this] { return gameData->gameState.value() == GameState::Playing; });
  }
  Play();
}

void DOSequence::Play() {
  engine::Tweens& tweens = engine().tweens();
  // Without a target in content, the object animates itself.
  if (!target) target = transform();
  // Finishing old tweens comes before the reset, since a tween finished afterwards could move the
  // object off its start pose again.
  _sequence.Complete();
  tweens.Complete(*target);
  if (resetTransformOnPlay) {
    transform().setPosition(_startPos);
    transform().setRotation(engine::FromEuler(_startRot));
    transform().setLocalScale(_startScale);
  }

  _sequence = tweens.MakeSequence(*this);
  for (const DOData& step : sequence) {
    const engine::Tween tween = MakeStep(step);
    // A wait must skip these settings: with `isRelative` false, its move by zero would become a
    // move to the origin. Its `delay` has no effect for the same reason; only its duration counts.
    if (step.isNotWait()) {
      tween.Relative(step.isRelative).Ease(step.ease, step.overshoot).Delay(step.delay);
    }
    _sequence.Append(tween);
  }
  // Repeats without end, so it runs until something stops it or Play is called again.
  _sequence.Loops(engine::kForever, loopType).Phase(updateType).Unscaled(timeScaleIndependent);
}

engine::Tween DOSequence::MakeStep(const DOData& step) {
  engine::Tweens& tweens = engine().tweens();
  // Step values are in the target's own axes and are turned into world ones here. All steps are
  // made during Play, before any has run, so a move listed after a rotation still uses the
  // direction the target faced when Play was called.
  const Vector3 inWorld = target->ToWorldDirection(step.value);
  switch (step.type) {
    case DOData::DataType::Move:
      return tweens.Move(*target, inWorld, step.duration);
    case DOData::DataType::Rotate:
      return tweens.Turn(*target, inWorld, step.duration);
    case DOData::DataType::Scale:
      // Scale takes the value as written, since it isn't a direction.
      return tweens.Scale(*target, step.value, step.duration);
    case DOData::DataType::ShakePosition:
      return tweens.ShakePosition(*target, inWorld, step.duration, {.randomness = 0});
    case DOData::DataType::Wait:
      break;
  }
  // A relative move by zero leaves the target where it is and simply fills the duration, which
  // makes a pause in the sequence.
  return tweens.Move(*target, Vector3(0), step.duration).Relative();
}

}  // namespace vaultrix
