/*
 * Compile-time contracts for channel and reference classes: each names the calls that a class must
 * accept and, where it matters, their exact result types. The small contracts rest on
 * ITavikObject, and those for assets and references further down are mostly conjunctions of them.
 * Nothing here runs. A class that lacks a call merely makes the concept false, so a breach shows
 * up only where a static_assert or a constraint uses it.
 */
#pragma once

// What each kind of channel and reference offers. `C` is the class and `T` its value type; where
// `T` may be left out, the contract then stands for the form without a value.

#include <concepts>

#include "channels/assets/channel_base.h"
#include "channels/references/reference.h"

namespace TavikData {

// Derivation must be public, and the two base classes satisfy it themselves.
template <class C>
concept ITavikObject = std::derived_from<C, TavikBase> || std::derived_from<C, TavikRefBase>;

// Listeners with and without the values must both be accepted. With no `T` they are the same type,
// so the last two lines ask the same thing. The relay view must be returned by value, as a
// reference to one is not the same type.
template <class C, class... T>
concept ITavikEvent = ITavikObject<C> && requires(C& c, Listener<T...> typed, Listener<> plain) {
  { c.relay() } -> std::same_as<EventRelayView<T...>>;
  { c.BindListener(typed) } -> std::same_as<ListenerBinding>;
  { c.BindListener(plain) } -> std::same_as<ListenerBinding>;
};

// Just the call is required; its result may be anything.
template <class C>
concept ITavikEventDispatcher = ITavikObject<C> && requires(C& c) {
  c.Dispatch();
};

// Called on a const object, so the getter must be const. For a plain `T` it must also return a
// copy: `const T&` doesn't match.
template <class C, class T>
concept ITavikData = ITavikObject<C> && requires(const C& c) {
  { c.value() } -> std::same_as<T>;
};

// A writer must be readable too. `value` is passed as a named variable, so a setter that takes
// only `T&&` fails.
template <class C, class T>
concept ITavikDataWriter = ITavikData<C, T> && requires(C& c, T value) {
  c.setValue(value);
  c.SetToDefault();
};

template <class C>
concept ITavikAutoBinder = ITavikObject<C> && requires(C& c, TavikRefBase& reference) {
  c.RequestCtorAutoBinding(reference);
};

template <class C>
concept ITavikMultiAutoBinder = ITavikObject<C> && requires(C& c, TavikRefBase& reference) {
  c.RequestCtorAutoBinding(reference, 0);
};

// The 0 is an element's index, here and in the binder above.
template <class C, class TListener>
concept ITavikMultiBindable = ITavikObject<C> && requires(C& c, TListener listener) {
  { c.BindListener(listener, 0) } -> std::same_as<ListenerBinding>;
};

// Indexing must give a reference to the element itself; a copy fails.
template <class C, class TVar, class... T>
concept ITavikMulti = ITavikMultiBindable<C, Listener<T...>> && ITavikMultiAutoBinder<C> &&
    requires(C& c) {
  { c[0] } -> std::same_as<TVar&>;
};

// Listeners get the element and a bool. Unlike in ITavikMulti, elements are read as copies from a
// const set.
template <class C, class T>
concept ITavikSet = ITavikEvent<C, T, bool> && requires(const C& c) {
  { c.count() } -> std::same_as<int>;
  { c[0] } -> std::same_as<T>;
};

// Doesn't ask for reading, so users pair it with ITavikSet.
template <class C, class T>
concept ITavikSetWriter = ITavikObject<C> && requires(C& c, T element) {
  c.SetAt(0, element);
  { c.Add(element, true) } -> std::same_as<bool>;
  { c.Remove(element) } -> std::same_as<bool>;
  { c.RemoveAt(0) } -> std::same_as<bool>;
};

// Assets.

template <class C, class T>
concept ITavikConst = ITavikData<C, T>;

template <class C, class T>
concept ITavikVar =
    ITavikDataWriter<C, T> && ITavikEvent<C, T> && ITavikEventDispatcher<C> && ITavikAutoBinder<C>;

// A class without a nested `Element` fails the contract instead of breaking the build. The
// elements must be events without a value.
template <class C>
concept ITavikEventMulti = ITavikMulti<C, typename C::Element> && ITavikEvent<typename C::Element>;

template <class C, class T>
concept ITavikDataSet = ITavikSet<C, T> && ITavikSetWriter<C, T> && ITavikAutoBinder<C>;

// References.

template <class C>
concept ITavikRef = std::derived_from<C, TavikRefBase>;

// The setter must take whatever `index()` returns.
template <class C>
concept ITavikMultiRef = ITavikRef<C> && requires(C& c) {
  c.setIndex(c.index());
};

template <class C>
concept ITavikEventRefListener = ITavikRef<C> && ITavikEvent<C>;

template <class C>
concept ITavikEventRefDispatcher = ITavikEventRefListener<C> && ITavikEventDispatcher<C>;

template <class C, class T>
concept ITavikRefReader = ITavikRef<C> && ITavikData<C, T> && ITavikEvent<C, T>;

template <class C, class T>
concept ITavikRefWriter =
    ITavikRefReader<C, T> && ITavikEventDispatcher<C> && ITavikDataWriter<C, T>;

template <class C>
concept ITavikEventMultiRefReader = ITavikMultiRef<C> && ITavikEvent<C>;

template <class C>
concept ITavikEventMultiRefWriter = ITavikEventMultiRefReader<C> && ITavikEventDispatcher<C>;

template <class C, class T>
concept ITavikDataMultiRefReader = ITavikMultiRef<C> && ITavikEvent<C, T>;

// ITavikDataWriter also brings in `value()`, which the reader contract doesn't ask for.
template <class C, class T>
concept ITavikDataMultiRefWriter = ITavikDataMultiRefReader<C, T> && ITavikDataWriter<C, T>;

template <class C, class T>
concept ITavikSetRefReader = ITavikRef<C> && ITavikSet<C, T>;

template <class C, class T>
concept ITavikSetRefWriter = ITavikSetRefReader<C, T> && ITavikSetWriter<C, T>;

}  // namespace TavikData
