#pragma once

#include <array>
#include <optional>
#include <string>

#include "channels/assets/constant.h"
#include "channels/assets/multi.h"
#include "channels/assets/variable.h"
#include "channels/references/reference.h"

namespace TavikData {

/// A reader of a `T`; without `T`, what the readers of all value types share.
template <class T = void>
class TavikDataRefBase;

template <>
class TavikDataRefBase<> : public TavikRefMultiableBase {
 public:
  /// Where the value lives.
  enum class RefType {
    LOCAL,  ///< In the reference itself; nobody hears a write.
    CONST,  ///< In a constant; writes are ignored.
    VAR,    ///< In a variable.
    MULTI,  ///< In element `_multiIndex` of an indexed array.
  };
  friend constexpr auto MemberNames(RefType) {
    return std::array{"LOCAL", "CONST", "VAR", "MULTI"};
  }

  static void Describe(Type<TavikDataRefBase>& type);

 protected:
  static constexpr std::array TYPES_ALL{RefType::LOCAL, RefType::CONST, RefType::VAR,
                                        RefType::MULTI};
  static constexpr std::array TYPES_WRITABLE{RefType::LOCAL, RefType::VAR, RefType::MULTI};
  static constexpr std::array TYPES_EVENTABLE{RefType::VAR, RefType::MULTI};

  /// A variable stands behind it.
  bool _isEventable() const {
    for (const RefType eventable : TYPES_EVENTABLE) {
      if (_refType == eventable) return true;
    }
    return false;
  }

  RefType _refType = RefType::VAR;
};

/// Reads and listens to a value without knowing what kind of channel holds it.
template <class T>
class TavikDataRefBase : public TavikDataRefBase<> {
 public:
  static void Describe(Type<TavikDataRefBase>& type);
  /// Just the name of a variable.
  void ReadShorthand(const engine::Node& name, const engine::Reading& reading);
  void AfterLoad(const engine::Loaded& loaded);

  bool isValid() const override;
  /// The name of its asset; empty for a `LOCAL` one.
  std::string name() const;
  T value() const;

  /// A `LOCAL` or `CONST` reference has no relay, binds nothing and calls nobody.
  EventRelayView<T> relay() const;
  ListenerBinding BindListener(Listener<T> listener, bool callNow = false) const;
  ListenerBinding BindListener(Listener<> listener) const;

  /// The decorators of its variable, or nothing when there is no variable.
  template <class D>
  std::optional<std::vector<D*>> GetDecorators(bool includeMultis = false) const {
    const TavikVar<T>* variable = FindTarget();
    if (variable == nullptr) return std::nullopt;
    return variable->template GetDecorators<D>(includeMultis);
  }
  /// As above, into `results`. Tells how many were written, or -1.
  template <class D>
  int GetDecoratorsNonAlloc(std::span<D*> results, bool includeMultis = false) const {
    const TavikVar<T>* variable = FindTarget();
    return variable ? variable->template GetDecoratorsNonAlloc<D>(results, includeMultis) : -1;
  }

 protected:
  ListenerBinding BindEditorEvent() override;
  Listener<T> GetEditorEventInvoke();

  /// The variable of a `VAR` or `MULTI` reference.
  TavikVar<T>& target() const;

  T _value{};    ///< The value of a `LOCAL` reference.
  T _default{};  ///< `_value` as it was loaded.
  Callbacks<T> _onUpdate;

 private:
  /// Null for the other kinds, and where an asset is missing.
  TavikVar<T>* FindTarget() const;

  Ref<TavikConst<T>> _tavikConst;
  Ref<TavikVar<T>> _tavikVar;
  Ref<TavikMulti<VarOf<T>, T>> _tavikMulti;
  bool _hasDefault = false;
};

/// A reader that also writes. Its own callback list runs once for each change that it makes to a
/// variable: as a listener while it is switched on, otherwise after the listeners.
template <class T>
class TavikDataRefWriter final : public TavikDataRefBase<T> {
 public:
  void setValue(T value);
  void SetToDefault();
  /// Tells the listeners and its own callback list the current value again.
  void Dispatch();
  void InvokeEditorEvent(const T& value) const;

 private:
  using RefType = TavikDataRefBase<>::RefType;
};

template <class T>
void TavikDataRefBase<T>::Describe(Type<TavikDataRefBase>& type) {
  type.template Base<TavikDataRefBase<>>()
      .Field("_value", &TavikDataRefBase::_value)
      .Field("_tavikConst", &TavikDataRefBase::_tavikConst)
      .Field("_tavikVar", &TavikDataRefBase::_tavikVar)
      .Field("_tavikMulti", &TavikDataRefBase::_tavikMulti)
      .Field("_onUpdate", &TavikDataRefBase::_onUpdate);
}

template <class T>
void TavikDataRefBase<T>::ReadShorthand(const engine::Node& name, const engine::Reading& reading) {
  _refType = RefType::VAR;
  engine::ReadValue(name, _tavikVar, reading);
}

template <class T>
void TavikDataRefBase<T>::AfterLoad(const engine::Loaded& loaded) {
  TavikRefBase::AfterLoad(loaded);
  if (!std::exchange(_hasDefault, true)) _default = _value;
  if (!_autoListen || !isValid()) return;
  if (_refType == RefType::MULTI) _tavikMulti->RequestCtorAutoBinding(*this, _multiIndex);
  if (_refType == RefType::VAR) _tavikVar->RequestCtorAutoBinding(*this);
}

template <class T>
bool TavikDataRefBase<T>::isValid() const {
  if (_refType == RefType::CONST) return static_cast<bool>(_tavikConst);
  if (_refType == RefType::VAR) return static_cast<bool>(_tavikVar);
  if (_refType == RefType::MULTI) return static_cast<bool>(_tavikMulti);
  return true;
}

template <class T>
std::string TavikDataRefBase<T>::name() const {
  if (_refType == RefType::CONST) return Require(_tavikConst).name();
  if (_refType == RefType::VAR) return Require(_tavikVar).name();
  if (_refType == RefType::MULTI) return Require(_tavikMulti).name();
  return "";
}

template <class T>
T TavikDataRefBase<T>::value() const {
  if (_isEventable()) return target().value();
  return _refType == RefType::CONST ? Require(_tavikConst).value() : _value;
}

template <class T>
EventRelayView<T> TavikDataRefBase<T>::relay() const {
  return _isEventable() ? target().relay() : EventRelayView<T>();
}

template <class T>
ListenerBinding TavikDataRefBase<T>::BindListener(Listener<T> listener, bool callNow) const {
  return _isEventable() ? target().BindListener(std::move(listener), callNow) : ListenerBinding();
}

template <class T>
ListenerBinding TavikDataRefBase<T>::BindListener(Listener<> listener) const {
  return _isEventable() ? target().BindListener(std::move(listener)) : ListenerBinding();
}

template <class T>
ListenerBinding TavikDataRefBase<T>::BindEditorEvent() {
  TavikVar<T>* variable = FindTarget();
  return variable ? variable->BindListener(GetEditorEventInvoke()) : ListenerBinding();
}

template <class T>
Listener<T> TavikDataRefBase<T>::GetEditorEventInvoke() {
  return Invoking(*this, _onUpdate);
}

template <class T>
TavikVar<T>& TavikDataRefBase<T>::target() const {
  if (_refType == RefType::MULTI) return Require(_tavikMulti)[_multiIndex];
  return Require(_tavikVar);
}

template <class T>
TavikVar<T>* TavikDataRefBase<T>::FindTarget() const {
  if (_refType == RefType::MULTI && _tavikMulti) return _tavikMulti->Get(_multiIndex);
  return _refType == RefType::VAR ? _tavikVar.get() : nullptr;
}

template <class T>
void TavikDataRefWriter<T>::setValue(T value) {
  if (this->_refType == RefType::LOCAL) this->_value = value;
  if (!this->_isEventable()) return;
  this->target().setValue(value);
  if (!this->editorEventOnReceive()) InvokeEditorEvent(value);
}

template <class T>
void TavikDataRefWriter<T>::SetToDefault() {
  if (this->_refType == RefType::LOCAL) this->_value = this->_default;
  if (!this->_isEventable()) return;
  this->target().SetToDefault();
  if (!this->editorEventOnReceive()) InvokeEditorEvent(this->value());
}

template <class T>
void TavikDataRefWriter<T>::Dispatch() {
  if (this->_isEventable()) this->target().Dispatch();
  if (!this->editorEventOnReceive()) InvokeEditorEvent(this->value());
}

template <class T>
void TavikDataRefWriter<T>::InvokeEditorEvent(const T& value) const {
  this->_onUpdate.Invoke(value);
}

}  // namespace TavikData
