/*
 * Ties listeners to an event's relay, either directly or through an element of an indexed array.
 */
#include "channels/assets/event.h"

namespace TavikData {

// The one instantiation that the header's `extern template` relies on.
template class TavikMulti<EventVar>;

void EventVar::Describe(Type<EventVar>& type) {
  type.Base<TavikBindableBase>().Action("Dispatch", &EventVar::Dispatch);
}

ListenerBinding EventVar::BindListener(Listener<> listener) {
  return _relay.Bind(std::move(listener));
}

ListenerBinding EventMulti::BindListener(Listener<> listener, int index) {
  return (*this)[index].BindListener(std::move(listener));
}

}  // namespace TavikData
