#pragma once

// The engine's types under the names that channels use for them, and two helpers that make
// listeners.

#include "engine/content/callbacks.h"
#include "engine/content/type.h"
#include "engine/core/relay.h"

namespace TavikData {

using engine::Callbacks;
using engine::Listener;
using engine::ListenerBinding;
using engine::Ref;
using engine::Type;

template <class... Args>
using EventRelay = engine::Relay<Args...>;
template <class... Args>
using EventRelayView = engine::RelayView<Args...>;

/// A listener of `Args` that drops them and calls `listener`. It equals no other, so it can be
/// bound any number of times.
template <class... Args>
Listener<Args...> IgnoringArguments(Listener<> listener) {
  engine::Owner* owner = listener.owner();
  return {owner, [listener = std::move(listener)](const Args&...) { listener(); }};
}

/// A listener that invokes `callbacks`, which must be a member of `holder`.
template <class... Args>
Listener<Args...> Invoking(engine::Owner& holder, const Callbacks<Args...>& callbacks) {
  return {&holder, [&callbacks](const Args&... args) { callbacks.Invoke(args...); }};
}

}  // namespace TavikData
