#pragma once

#include <algorithm>
#include <vector>

#include "channels/assets/channel_base.h"
#include "channels/decorators/set_decorator.h"
#include "channels/errors.h"

namespace TavikData {

template <class T>
bool Holds(const std::vector<T>& list, const T& element) {
  return std::find(list.begin(), list.end(), element) != list.end();
}

/// False when `list` holds no such element.
template <class T>
bool RemoveFirst(std::vector<T>& list, const T& element) {
  const auto found = std::find(list.begin(), list.end(), element);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

/// A shared, ordered list. Its listeners hear each element that comes (true) or goes (false), after
/// the list has changed. An index outside it throws `std::out_of_range`.
template <class T>
class TavikSet final : public TavikDecorableBase {
 public:
  static void Describe(Type<TavikSet>& type) {
    type.template Base<TavikBindableBase>()
        .Field("_resetOnSceneChange", &TavikSet::_resetOnSceneChange)
        .Field("_save", &TavikSet::_save)
        .Field("_toAdd", &TavikSet::_toAdd)
        .Field("_set", &TavikSet::_set)
        .Action("SetToDefault", &TavikSet::SetToDefault);
  }

  int count() const { return static_cast<int>(_runtimeSet.size()); }
  auto begin() const { return _runtimeSet.begin(); }
  auto end() const { return _runtimeSet.end(); }
  T operator[](int index) const { return _runtimeSet[Checked(index)]; }

  /// Replaces an element and announces only the new one. No decorator runs.
  void SetAt(int index, T element) {
    _runtimeSet[Checked(index)] = element;
    _relay.Dispatch(element, true);
  }

  /// False when it is refused as a duplicate. The listeners hear `element` undecorated.
  bool Add(T element, bool allowDuplicates = true) {
    if (!allowDuplicates && Holds(_runtimeSet, element)) return false;
    ServeAutoBinding();
    _runtimeSet.push_back(ExecuteDecoratorsOnChanged(element, true));
    _relay.Dispatch(element, true);
    return true;
  }

  /// Removes the first match; false when there is none. The listeners hear `element` undecorated.
  bool Remove(T element) {
    if (!RemoveFirst(_runtimeSet, ExecuteDecoratorsOnChanged(element, false))) return false;
    ServeAutoBinding();
    _relay.Dispatch(element, false);
    return true;
  }

  bool RemoveAt(int index) {
    const T element = (*this)[index];
    ExecuteDecoratorsOnRemoveAt(element, index);
    _runtimeSet.erase(_runtimeSet.begin() + static_cast<ptrdiff_t>(Checked(index)));
    _relay.Dispatch(element, false);
    return true;
  }

  /// Removes every element, the last first, and adds the initial ones, announcing each.
  void Restore() {
    // A listener may remove further elements meanwhile.
    for (int i = count() - 1; i >= 0; i = std::min(i, count()) - 1) RemoveAt(i);
    for (const T& element : std::as_const(_set)) Add(element);
  }
  void SetToDefault() { Restore(); }

  EventRelayView<T, bool> relay() { return _relay; }
  ListenerBinding BindListener(Listener<T, bool> listener) {
    return _relay.Bind(std::move(listener));
  }
  ListenerBinding BindListener(Listener<> listener) {
    return _relay.Bind(IgnoringArguments<T, bool>(std::move(listener)));
  }

 private:
  void OnEnable() override {
    TavikDecorableBase::OnEnable();
    _runtimeSet = _set;
    sceneChanges_ = WatchActiveScene({this, &TavikSet::OnSceneChanged});
  }
  void OnDisable() override { sceneChanges_.Release(); }
  void OnSceneChanged(const Ref<engine::Scene>& /*previous*/, const Ref<engine::Scene>& /*next*/) {
    if (_resetOnSceneChange) Restore();
  }

  size_t Checked(int index) const { return CheckedIndex(index, _runtimeSet.size(), name()); }

  T ExecuteDecoratorsOnChanged(T element, bool added) {
    ForEachActive<TavikSetDecoratorBase<T>>(
        _decorators, [&](auto& decorator) { element = decorator.OnChanged(element, added); });
    return element;
  }
  T ExecuteDecoratorsOnRemoveAt(T element, int index) {
    ForEachActive<TavikSetDecoratorBase<T>>(
        _decorators, [&](auto& decorator) { element = decorator.OnRemovedAt(element, index); });
    return element;
  }

  bool _resetOnSceneChange = false;
  bool _save = false;   ///< Has no effect: collections are never saved.
  T _toAdd{};           ///< An entry field for authoring tools.
  std::vector<T> _set;  ///< The initial elements.
  std::vector<T> _runtimeSet;
  EventRelay<T, bool> _relay;
  ListenerBinding sceneChanges_;
};

}  // namespace TavikData
