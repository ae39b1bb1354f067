#pragma once

#include "channels/decorators/decorator.h"

namespace TavikData {

template <class T>
class TavikVar;

/// Sees, and may rewrite, each value that is written to a variable.
template <class T>
class TavikDataDecoratorBase : public TavikDecoratorBase {
 public:
  /// The variable that it was last attached to.
  Ref<TavikVar<T>> owner() const { return _owner; }
  void SetOwner(TavikBase& owner) override { _owner = CastOwner<TavikVar<T>>(owner); }

  /// Gives the value to keep.
  virtual T OnUpdated(const T& newValue) { return newValue; }
  /// For callers that announce a value again; variables don't call it.
  virtual void OnDispatched(const T& /*value*/) {}

 private:
  Ref<TavikVar<T>> _owner;
};

/// Mirrors a variable elsewhere. A subclass supplies the transport.
template <class T>
class TavikNetworkDataDecoratorBase : public TavikDataDecoratorBase<T> {
 public:
  T OnUpdated(const T& newValue) override {
    Send(newValue);
    return newValue;
  }
  void OnDispatched(const T& value) override { Send(value); }

  /// Writes a value from the other side without sending it back.
  void Receive(const T& value) {
    this->Bypassed([&] { this->owner()->setValue(value); });
  }

 protected:
  virtual void Send(const T& value) = 0;
};

}  // namespace TavikData
