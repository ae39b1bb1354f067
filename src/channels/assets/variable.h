#pragma once

#include <array>
#include <string>
#include <string_view>

#include "channels/assets/channel_base.h"
#include "channels/assets/value_type.h"
#include "channels/decorators/value_decorator.h"

namespace TavikData {

/// The part of a variable that doesn't depend on its value type: when and how it is restored.
class TavikVarBase : public TavikDecorableBase {
 public:
  /// How the initial value is copied when the variable is restored. With `NONE` it isn't.
  enum class DataType { NONE, STRUCT, ARRAY, DICTIONARY, COLLECTION, CLASS };
  friend constexpr auto MemberNames(DataType) {
    return std::array{"NONE", "STRUCT", "ARRAY", "DICTIONARY", "COLLECTION", "CLASS"};
  }

  static void Describe(Type<TavikVarBase>& type);

  /// Goes back to the initial value, and notifies; a saving variable loads instead, silently.
  void Restore();
  void SetToDefault() { Restore(); }

  /// Tells the listeners the current value again. No decorator runs.
  virtual void Dispatch() = 0;
  virtual std::string ToString() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override { sceneChanges_.Release(); }
  virtual void OnRestore();
  virtual void Load() {}
  /// Writes the initial value as any other value is written.
  virtual void WriteInitialValue() = 0;

  void WarnNotSaved(std::string_view valueType) const;

  bool _save = false;  ///< Keep the value between runs; only some value types can.

 private:
  void OnSceneChanged(const Ref<engine::Scene>& previous, const Ref<engine::Scene>& next);

  bool _resetOnSceneChange = false;
  DataType _dataType = DataType::NONE;
  ListenerBinding sceneChanges_;
};

/// One shared value. Every write, even of the same value, calls the listeners before it returns.
template <class T>
class TavikVar : public TavikVarBase {
 public:
  using Value = T;

  static void Describe(Type<TavikVar>& type);

  virtual T value() const;
  /// Takes a copy, so that the listeners after a nested write still hear the outer value.
  virtual void setValue(T value);

  EventRelayView<T> relay() { return _relay; }
  /// The binding is empty when `listener` was bound already. `callNow` calls it even then.
  ListenerBinding BindListener(Listener<T> listener, bool callNow = false);
  ListenerBinding BindListener(Listener<> listener);

  void Dispatch() override;
  std::string ToString() const override;

 protected:
  void WriteInitialValue() override;

  T _value{};                 ///< The initial value.
  mutable T _runtimeValue{};  ///< A saving variable refreshes it when it is read.
  EventRelay<T> _relay;

 private:
  static T ExecuteDecoratorsOnUpdate(const Decorators& decorators, T value);
};

template <class T>
void TavikVar<T>::Describe(Type<TavikVar>& type) {
  type.template Base<TavikVarBase>()
      .Field("_value", &TavikVar::_value)
      .Action("SetValue", &TavikVar::setValue);
}

template <class T>
T TavikVar<T>::value() const {
  if (_save) WarnNotSaved(Family<T>::kName);
  return _runtimeValue;
}

template <class T>
void TavikVar<T>::setValue(T value) {
  if (_save) WarnNotSaved(Family<T>::kName);
  ServeAutoBinding();
  if (_hasDecorators) {
    value = ExecuteDecoratorsOnUpdate(_decorators, std::move(value));
    for (const MultiGroup& group : _multiDecorators) {
      value = ExecuteDecoratorsOnUpdate(group.decorators, std::move(value));
    }
  }
  _runtimeValue = value;
  _relay.Dispatch(value);
}

template <class T>
ListenerBinding TavikVar<T>::BindListener(Listener<T> listener, bool callNow) {
  const ListenerBinding binding = _relay.Bind(listener);
  if (callNow) listener(value());
  return binding;
}

template <class T>
ListenerBinding TavikVar<T>::BindListener(Listener<> listener) {
  return _relay.Bind(IgnoringArguments<T>(std::move(listener)));
}

template <class T>
void TavikVar<T>::Dispatch() {
  _relay.Dispatch(value());
}

template <class T>
std::string TavikVar<T>::ToString() const {
  return TextOf(_runtimeValue);
}

template <class T>
void TavikVar<T>::WriteInitialValue() {
  setValue(_value);
}

template <class T>
T TavikVar<T>::ExecuteDecoratorsOnUpdate(const Decorators& decorators, T value) {
  ForEachActive<TavikDataDecoratorBase<T>>(
      decorators, [&](auto& decorator) { value = decorator.OnUpdated(value); });
  return value;
}

}  // namespace TavikData
