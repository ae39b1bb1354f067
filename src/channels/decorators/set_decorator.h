#pragma once

#include "channels/decorators/decorator.h"

namespace TavikData {

template <class T>
class TavikSet;

/// Sees, and may rewrite, each element that is added to a collection or removed from it.
template <class T>
class TavikSetDecoratorBase : public TavikDecoratorBase {
 public:
  /// The collection that it was last attached to.
  Ref<TavikSet<T>> owner() const { return _owner; }
  void SetOwner(TavikBase& owner) override { _owner = CastOwner<TavikSet<T>>(owner); }

  /// Gives the element to add or to look for.
  virtual T OnChanged(const T& value, bool /*added*/) { return value; }
  /// Gives the element that the next decorator sees.
  virtual T OnRemovedAt(const T& value, int /*index*/) { return value; }

 private:
  Ref<TavikSet<T>> _owner;
};

/// Mirrors a collection elsewhere. A subclass supplies the transport.
template <class T>
class TavikNetworkSetDecoratorBase : public TavikSetDecoratorBase<T> {
 public:
  T OnChanged(const T& value, bool added) override {
    if (added) {
      SendAdd(value);
    } else {
      SendRemove(value);
    }
    return value;
  }
  T OnRemovedAt(const T& value, int index) override {
    SendRemovedAt(value, index);
    return value;
  }

  /// These make a change from the other side without sending it back.
  void ReceiveAdd(const T& value) {
    this->Bypassed([&] { this->owner()->Add(value, true); });
  }
  void ReceiveRemove(const T& value) {
    this->Bypassed([&] { this->owner()->Remove(value); });
  }
  void ReceiveRemoveAt(int index) {
    this->Bypassed([&] { this->owner()->RemoveAt(index); });
  }

 protected:
  virtual void SendAdd(const T& value) = 0;
  virtual void SendRemove(const T& value) = 0;
  virtual void SendRemovedAt(const T& value, int index) = 0;
};

}  // namespace TavikData
