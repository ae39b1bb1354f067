#pragma once

#include <string>

#include "channels/assets/event.h"
#include "channels/references/reference.h"

namespace TavikData {

/// Listens to an event, or to one element of an array of events.
class EventListener : public TavikRefMultiableBase {
 public:
  static void Describe(Type<EventListener>& type);
  /// Just the name of an event.
  void ReadShorthand(const engine::Node& name, const engine::Reading& reading);
  void AfterLoad(const engine::Loaded& loaded);

  bool isValid() const override { return FindEvent() != nullptr; }
  /// The name of its event or array.
  const std::string& name() const;

  EventRelayView<> relay() const { return event().relay(); }
  /// The binding is empty when `listener` was bound already.
  ListenerBinding BindListener(Listener<> listener) const;
  void InvokeEditorEvent() const { _onEvent.Invoke(); }

 protected:
  EventVar& event() const;

 private:
  ListenerBinding BindEditorEvent() override;
  EventVar* FindEvent() const;

  Ref<EventVar> _tavikEvent;
  Ref<EventMulti> _tavikMulti;
  bool _useMulti = false;
  Callbacks<> _onEvent;
};

/// A listener that also raises its event.
class EventDispatcher final : public EventListener {
 public:
  /// Its own callback list runs once: as a listener while it is switched on, otherwise last.
  void Dispatch() const;
};

}  // namespace TavikData
