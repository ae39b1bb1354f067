#pragma once

#include "channels/assets/channel_base.h"
#include "channels/assets/multi.h"

namespace TavikData {

/// A named signal without a value. It queues auto-binding requests but never serves them: to hear
/// one from content, use a `ListenTavikEvent`.
class EventVar final : public TavikDecorableBase {
 public:
  static void Describe(Type<EventVar>& type);

  EventRelayView<> relay() { return _relay; }
  /// The binding is empty when `listener` was bound already.
  ListenerBinding BindListener(Listener<> listener);
  /// Calls the listeners at once, the newest first.
  void Dispatch() { _relay.Dispatch(); }

 private:
  EventRelay<> _relay;
};

extern template class TavikMulti<EventVar>;

/// An indexed array of events.
class EventMulti final : public TavikMulti<EventVar> {
 public:
  ListenerBinding BindListener(Listener<> listener, int index);
};

}  // namespace TavikData
