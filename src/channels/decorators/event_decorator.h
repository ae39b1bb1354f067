#pragma once

#include "channels/assets/event.h"
#include "channels/decorators/decorator.h"

namespace TavikData {

/// Hears each dispatch of an event, as one of its listeners.
class TavikEventDecoratorBase : public TavikDecoratorBase {
 public:
  /// The event that it was last attached to.
  Ref<EventVar> owner() const { return _owner; }
  void SetOwner(TavikBase& owner) override;

  virtual void OnDispatched() {}

 protected:
  void OnActivate() override { _onDispatchBinding.Enable(true); }
  void OnDeactivate() override { _onDispatchBinding.Enable(false); }

 private:
  void Hear();

  Ref<EventVar> _owner;
  ListenerBinding _onDispatchBinding;
};

/// Mirrors an event elsewhere. A subclass sends from `OnDispatched`.
class TavikNetworkEventDecoratorBase : public TavikEventDecoratorBase {
 public:
  /// Raises an event from the other side without sending it back.
  void Receive();
};

}  // namespace TavikData
