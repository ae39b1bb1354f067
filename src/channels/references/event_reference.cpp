/*
 * Resolves a reference to one `EventVar`, either named directly or taken from an array by
 * `_multiIndex`, as `_useMulti` chooses. Raising and binding go through `event()`, which throws
 * where the asset is missing, while `isValid()` and the binding of the callback list rely on
 * `FindEvent()`, which gives null instead.
 */
#include "channels/references/event_reference.h"

namespace TavikData {

void EventListener::Describe(Type<EventListener>& type) {
  type.Base<TavikRefMultiableBase>()
      .Field("_tavikEvent", &EventListener::_tavikEvent)
      .Field("_tavikMulti", &EventListener::_tavikMulti)
      .Field("_useMulti", &EventListener::_useMulti)
      .Field("_onEvent", &EventListener::_onEvent);
}

void EventListener::ReadShorthand(const engine::Node& name, const engine::Reading& reading) {
  _useMulti = false;
  engine::ReadValue(name, _tavikEvent, reading);
}

void EventListener::AfterLoad(const engine::Loaded& loaded) {
  TavikRefBase::AfterLoad(loaded);
  if (!_autoListen) return;
  // A missing asset is passed over, so loading doesn't throw; using the reference later does.
  if (_useMulti && _tavikMulti) _tavikMulti->RequestCtorAutoBinding(*this, _multiIndex);
  if (!_useMulti && _tavikEvent) _tavikEvent->RequestCtorAutoBinding(*this);
}

const std::string& EventListener::name() const {
  return _useMulti ? Require(_tavikMulti).name() : Require(_tavikEvent).name();
}

ListenerBinding EventListener::BindListener(Listener<> listener) const {
  return event().BindListener(std::move(listener));
}

EventVar& EventListener::event() const {
  return _useMulti ? Require(_tavikMulti)[_multiIndex] : Require(_tavikEvent);
}

ListenerBinding EventListener::BindEditorEvent() {
  // The check comes first because `BindListener` would throw on a missing asset.
  return isValid() ? BindListener(Invoking(*this, _onEvent)) : ListenerBinding();
}

EventVar* EventListener::FindEvent() const {
  if (!_useMulti) return _tavikEvent.get();
  return _tavikMulti ? _tavikMulti->Get(_multiIndex) : nullptr;
}

void EventDispatcher::Dispatch() const {
  event().Dispatch();
  // While switched on, the list has already run as a listener of the event, so invoking it again
  // would run it twice.
  if (!editorEventOnReceive()) InvokeEditorEvent();
}

}  // namespace TavikData
