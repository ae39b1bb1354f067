/*
 * Lets callback lists raise events, and raises an event at each stage of a component's life, with
 * its dispatchers' callback lists switched on from creation to destruction.
 */
#include "channels/components/event_components.h"

namespace TavikData {

void DispatchTavikEvent::Describe(Type<DispatchTavikEvent>& type) {
  type.Field("_event", &DispatchTavikEvent::_event)
      .Action("Dispatch", &DispatchTavikEvent::Dispatch)
      .Action("DispatchEvent", &DispatchTavikEvent::DispatchEvent);
}

void TavikEventOnLifecycle::Describe(Type<TavikEventOnLifecycle>& type) {
  type.Field("_onCreated", &TavikEventOnLifecycle::_onCreated)
      .Field("_onFirstFrame", &TavikEventOnLifecycle::_onFirstFrame)
      .Field("_onEnabled", &TavikEventOnLifecycle::_onEnabled)
      .Field("_onDisabled", &TavikEventOnLifecycle::_onDisabled)
      .Field("_onDestroyed", &TavikEventOnLifecycle::_onDestroyed);
}

void TavikEventOnLifecycle::OnCreate() {
  // Switched on first, or the callback list of `_onCreated` would miss the dispatch that follows.
  EnableEditorEvents(true);
  _onCreated.Dispatch();
}

void TavikEventOnLifecycle::OnDestroy() {
  // Dispatched before the lists are switched off, or the one of `_onDestroyed` would never hear
  // it.
  _onDestroyed.Dispatch();
  EnableEditorEvents(false);
}

void TavikEventOnLifecycle::EnableEditorEvents(bool enable) {
  for (EventDispatcher* dispatcher :
       {&_onCreated, &_onFirstFrame, &_onEnabled, &_onDisabled, &_onDestroyed}) {
    dispatcher->setEditorEventOnReceive(enable);
  }
}

}  // namespace TavikData
