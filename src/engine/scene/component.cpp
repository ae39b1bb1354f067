/*
 * Carries a component through its life. `Refresh` compares the state a component should have with
 * the one it has and makes the hook calls between them, so it can be called after any change of
 * the switch or the object's activity. `End` closes the life for good.
 */
#include "engine/scene/component.h"

#include "engine/content/type_registry.h"
#include "engine/engine.h"
#include "engine/scene/component_calls.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Component::Describe(Type<Component>& type) {
  type.Action("SetEnabled", &Component::setEnabled);
}

Transform& Component::transform() const { return object_->transform(); }
Engine& Component::engine() const { return object_->engine(); }
const std::string& Component::name() const { return object_->name(); }
const std::string& Component::typeName() const { return type_->name(); }

void Component::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Before and during `OnCreate` the switch is only stored. `Refresh` reads it once creation is
  // over.
  if (life_ == Life::Created) Refresh();
}

RoutineHandle Component::Start(Routine routine) {
  return engine().routines().Start(*this, std::move(routine));
}

void Component::LogInfo(std::string_view text, std::string_view tag) const {
  engine().log().Info(text, {tag, name()});
}

void Component::LogWarning(std::string_view text, std::string_view tag) const {
  engine().log().Warning(text, {tag, name()});
}

void Component::LogError(std::string_view text, std::string_view tag) const {
  engine().log().Error(text, {tag, name()});
}

void Component::Refresh() {
  if (life_ == Life::New && object_->activeInScene()) {
    life_ = Life::Creating;
    Call(&Component::OnCreate);
    life_ = Life::Created;
  }
  // Worked out after `OnCreate`, which may itself have flipped the switch or deactivated the
  // object.
  const bool shouldRun = life_ == Life::Created && enabled_ && object_->activeInScene();
  if (shouldRun == running_) return;
  // Set before the hook is called, so that a `Refresh` from within the hook sees the new state and
  // doesn't repeat the call.
  running_ = shouldRun;
  if (running_) engine().componentCalls().Add(*this);
  Call(running_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::End() {
  // A component that was never created gets no `OnDestroy`.
  if (std::exchange(life_, Life::Ended) == Life::Created) Call(&Component::OnDestroy);
  Expire();
}

void Component::Report(const std::exception& error) const { LogError(error.what(), typeName()); }

}  // namespace engine
