#include "channels/decorators/event_decorator.h"

namespace TavikData {

void TavikEventDecoratorBase::SetOwner(TavikBase& owner) {
  _owner = CastOwner<EventVar>(owner);
  const ListenerBinding binding = _owner->BindListener({this, &TavikEventDecoratorBase::Hear});
  if (binding) _onDispatchBinding = binding;
}

void TavikEventDecoratorBase::Hear() {
  // Only the last owner's binding follows `active`, and only from the first change on.
  if (active()) OnDispatched();
}

void TavikNetworkEventDecoratorBase::Receive() {
  Bypassed([this] { owner()->Dispatch(); });
}

}  // namespace TavikData
