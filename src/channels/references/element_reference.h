#pragma once

// References to one element of an indexed array, whose index can change while the game runs.

#include <string>

#include "channels/assets/event.h"
#include "channels/assets/multi.h"
#include "channels/assets/value_type.h"
#include "channels/references/reference.h"

namespace TavikData {

/// Names one element of a `TMulti`. `_autoListen` has no effect on it.
template <class TMulti>
class TavikMultiRef : public TavikRefMultiableBase {
 public:
  static void Describe(Type<TavikMultiRef>& type) {
    type.template Base<TavikRefMultiableBase>().Field("_tavikMulti", &TavikMultiRef::_tavikMulti);
  }
  /// Just the name of an indexed array.
  void ReadShorthand(const engine::Node& name, const engine::Reading& reading) {
    engine::ReadValue(name, _tavikMulti, reading);
  }

  bool isValid() const override { return static_cast<bool>(_tavikMulti); }
  /// The name of its array.
  const std::string& name() const { return Require(_tavikMulti).name(); }
  auto relay() const { return element().relay(); }

  int index() const { return _multiIndex; }
  /// A callback list that is switched on follows to the new element.
  void setIndex(int index) {
    if (index == _multiIndex) return;
    const bool wasOn = editorEventOnReceive();
    std::exchange(_editorEventBinding, {}).Release();
    _multiIndex = index;
    if (wasOn) _editorEventBinding = BindEditorEvent();
  }

 protected:
  typename TMulti::Element& element() const { return Require(_tavikMulti)[_multiIndex]; }

  /// Binds nothing where the array or the element is missing.
  template <class... Args>
  ListenerBinding BindIfPresent(Listener<Args...> listener) const {
    if (!_tavikMulti || _tavikMulti->Get(_multiIndex) == nullptr) return {};
    return relay().Bind(std::move(listener));
  }

 private:
  Ref<TMulti> _tavikMulti;
};

/// Reads and listens to one variable of an indexed array.
template <class T>
class TavikDataMultiRef : public TavikMultiRef<TavikMulti<VarOf<T>, T>> {
 public:
  static void Describe(Type<TavikDataMultiRef>& type) {
    type.template Base<TavikMultiRef<TavikMulti<VarOf<T>, T>>>().Field(
        "_onUpdate", &TavikDataMultiRef::_onUpdate);
  }

  T value() const { return this->element().value(); }
  operator T() const { return value(); }

  /// `callNow` calls every listener of the element, not only the new one.
  ListenerBinding BindListener(Listener<T> listener, bool callNow = false) const {
    const ListenerBinding binding = this->element().BindListener(std::move(listener));
    if (callNow) this->element().Dispatch();
    return binding;
  }
  ListenerBinding BindListener(Listener<> listener) const {
    return this->element().BindListener(std::move(listener));
  }

 protected:
  ListenerBinding BindEditorEvent() override { return this->BindIfPresent(GetEditorEventInvoke()); }
  Listener<T> GetEditorEventInvoke() { return Invoking(*this, _onUpdate); }

  Callbacks<T> _onUpdate;
};

/// An element reader that also writes. Its own callback list runs once for each change that it
/// makes: as a listener while it is switched on, otherwise after the listeners.
template <class T>
class TavikDataMultiRefWriter final : public TavikDataMultiRef<T> {
 public:
  void setValue(T value) {
    this->element().setValue(value);
    if (!this->editorEventOnReceive()) InvokeEditorEvent(value);
  }
  void SetToDefault() {
    this->element().SetToDefault();
    if (!this->editorEventOnReceive()) InvokeEditorEvent(this->value());
  }
  void Dispatch() {
    this->element().Dispatch();
    if (!this->editorEventOnReceive()) InvokeEditorEvent(this->value());
  }
  void InvokeEditorEvent(const T& value) const { this->_onUpdate.Invoke(value); }
};

/// Listens to one event of an indexed array.
class EventMultiListener : public TavikMultiRef<EventMulti> {
 public:
  static void Describe(Type<EventMultiListener>& type) {
    type.Base<TavikMultiRef<EventMulti>>().Field("_onEvent", &EventMultiListener::_onEvent);
  }

  ListenerBinding BindListener(Listener<> listener) const {
    return element().BindListener(std::move(listener));
  }
  void InvokeEditorEvent() const { _onEvent.Invoke(); }

 private:
  ListenerBinding BindEditorEvent() override { return BindIfPresent(Invoking(*this, _onEvent)); }

  Callbacks<> _onEvent;
};

/// An element listener that also raises its event.
class EventMultiDispatcher final : public EventMultiListener {
 public:
  void Dispatch() const {
    element().Dispatch();
    if (!editorEventOnReceive()) InvokeEditorEvent();
  }
};

}  // namespace TavikData
