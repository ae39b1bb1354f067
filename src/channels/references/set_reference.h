#pragma once

#include <optional>
#include <string>
#include <vector>

#include "channels/assets/set.h"
#include "channels/references/reference.h"

namespace TavikData {

/// Counts, reads and listens to a collection: an asset, or a list of its own that nobody hears.
template <class T>
class TavikSetRefBase : public TavikRefBase {
 public:
  static void Describe(Type<TavikSetRefBase>& type) {
    type.template Base<TavikRefBase>()
        .Field("_useList", &TavikSetRefBase::_useList)
        .Field("_tavikSet", &TavikSetRefBase::_tavikSet)
        .Field("_list", &TavikSetRefBase::_list)
        .Field("_runtimeList", &TavikSetRefBase::_runtimeList)
        .Field("_onAdd", &TavikSetRefBase::_onAdd)
        .Field("_onRemove", &TavikSetRefBase::_onRemove);
  }
  /// Just the name of a collection.
  void ReadShorthand(const engine::Node& name, const engine::Reading& reading) {
    _useList = false;
    engine::ReadValue(name, _tavikSet, reading);
  }
  void AfterLoad(const engine::Loaded& loaded) {
    TavikRefBase::AfterLoad(loaded);
    if (_autoListen && _isEventable() && _tavikSet) _tavikSet->RequestCtorAutoBinding(*this);
  }

  bool isValid() const override { return _useList || _tavikSet; }
  /// The name of its asset; nothing with a list of its own.
  std::optional<std::string> name() const {
    return _useList ? std::nullopt : std::optional(set().name());
  }

  int count() const { return _useList ? static_cast<int>(ownList().size()) : set().count(); }
  T operator[](int index) const { return _useList ? ownList()[Checked(index)] : set()[index]; }

  EventRelayView<T, bool> relay() const {
    return _isEventable() ? set().relay() : EventRelayView<T, bool>();
  }
  ListenerBinding BindListener(Listener<T, bool> listener) const {
    return relay().Bind(std::move(listener));
  }
  ListenerBinding BindListener(Listener<> listener) const {
    return BindListener(IgnoringArguments<T, bool>(std::move(listener)));
  }

  /// Puts its own list back as it was authored.
  void Restore() { _runtimeList = _list; }

 protected:
  ListenerBinding BindEditorEvent() override {
    return isValid() ? BindListener(GetEditorEventInvoke()) : ListenerBinding();
  }
  Listener<T, bool> GetEditorEventInvoke() { return {this, &TavikSetRefBase::InvokeEditorEvent}; }
  void InvokeEditorEvent(const T& element, bool added) const {
    (added ? _onAdd : _onRemove).Invoke(element);
  }

  TavikSet<T>& set() const { return Require(_tavikSet); }
  const std::vector<T>& ownList() const { return _runtimeList ? *_runtimeList : _list; }
  std::vector<T>& EditOwnList() {
    return _runtimeList ? *_runtimeList : _runtimeList.emplace(_list);
  }
  size_t Checked(int index) const { return CheckedIndex(index, ownList().size(), propertyPath()); }

  bool _useList = false;

 private:
  bool _isEventable() const { return !_useList; }

  Ref<TavikSet<T>> _tavikSet;
  std::vector<T> _list;                        ///< The initial elements of its own list.
  std::optional<std::vector<T>> _runtimeList;  ///< Absent until they are first changed.
  Callbacks<T> _onAdd;
  Callbacks<T> _onRemove;
};

/// A collection reader that also changes it. While it is switched off, it runs its own callback
/// lists after an `Add` or `Remove` that changed the asset, and after a `RemoveAt` on its own list.
template <class T>
class TavikSetRefWriterBase final : public TavikSetRefBase<T> {
 public:
  using TavikSetRefBase<T>::InvokeEditorEvent;

  void SetAt(int index, const T& element) {
    if (!this->_useList) return this->set().SetAt(index, element);
    this->EditOwnList()[this->Checked(index)] = element;
  }

  bool Add(const T& element, bool allowDuplicates = true) {
    if (this->_useList) {
      if (!allowDuplicates && Holds(this->ownList(), element)) return false;
      this->EditOwnList().push_back(element);
      return true;
    }
    TavikSet<T>& set = this->set();
    if (!set.Add(element, allowDuplicates)) return false;
    // The element as the decorators stored it, unless a listener has emptied the collection since.
    InvokeUnlessBound(set.count() > 0 ? set[set.count() - 1] : element, true);
    return true;
  }

  bool Remove(const T& element) {
    if (this->_useList) return RemoveFirst(this->EditOwnList(), element);
    if (!this->set().Remove(element)) return false;
    InvokeUnlessBound(element, false);
    return true;
  }

  bool RemoveAt(int index) {
    if (!this->_useList) return this->set().RemoveAt(index);
    const T element = (*this)[index];
    std::vector<T>& list = this->EditOwnList();
    list.erase(list.begin() + index);
    InvokeUnlessBound(element, false);
    return true;
  }

  void SetToDefault() {
    if (this->_useList) return this->Restore();
    this->set().SetToDefault();
  }

 private:
  void InvokeUnlessBound(const T& element, bool added) const {
    if (!this->editorEventOnReceive()) InvokeEditorEvent(element, added);
  }
};

}  // namespace TavikData
