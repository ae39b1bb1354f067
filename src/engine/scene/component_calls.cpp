/*
 * Keeps components in lists of weak references and calls their hooks from there. An enabled
 * component waits in one list until `RunFirstFrames` moves it to the step and frame lists, which
 * `Run` thins out as it goes.
 */
#include "engine/scene/component_calls.h"

#include "engine/scene/component.h"

namespace engine {

void ComponentCalls::Add(Component& component) {
  // A component that is switched off and on again while listed keeps its place and isn't entered
  // twice.
  if (!std::exchange(component.listed_, true)) waiting_.emplace_back(component);
}

void ComponentCalls::RunFirstFrames() {
  // A first frame may enable more components.
  while (!waiting_.empty()) {
    // The list is taken away first, so that `Add` can fill a new one during the loop.
    for (const Ref<Component>& component : std::exchange(waiting_, {})) {
      if (!component) continue;
      // One switched off while it waited is unlisted, and its next enabling queues it again.
      component->listed_ = component->running();
      if (!component->running()) continue;
      stepped_.push_back(component);
      framed_.push_back(component);
      component->Call(&Component::OnFirstFrame);
    }
  }
}

void ComponentCalls::RunPhysicsStep() {
  Run(stepped_, &Component::OnPhysicsStep, &Component::hasStepCall_);
}

void ComponentCalls::RunFrame() { Run(framed_, &Component::OnFrame, &Component::hasFrameCall_); }

void ComponentCalls::Run(List& list, void (Component::*hook)(), bool Component::*wanted) {
  size_t kept = 0;
  for (const Ref<Component>& entry : list) {
    Component* component = entry.get();
    if (component == nullptr) continue;
    if (component->running()) component->Call(hook);
    // Asked after the call, since the base hook clears the flag. Kept entries move up in order: if
    // the second of three goes, the third takes index 1.
    if (component->*wanted) list[kept++] = entry;
  }
  list.resize(kept);
}

void ComponentCalls::TellFocus(const std::vector<Component*>& components, bool focused) {
  for (Component* component : components) {
    if (component->running()) component->Call(&Component::OnFocus, focused);
  }
}

}  // namespace engine
